#pragma once

#include "vehicle/core/Zelk_ControlInterfaces.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle/core/Zelk_Singleton.h"

namespace engine {
class Camera;
class TerrainCollider;
class TerrainData;
}  // namespace engine

/// The scene's hub of the vehicle family: which car the player drives, the camera and UI that show it, and every other
/// vehicle.
class Zelk_SceneManager : public Zelk_Singleton<Zelk_SceneManager> {
public:
    static constexpr int ExecutionOrder = Zelk_Order::SceneManager;

    /// A terrain, ready for the wheels' ground look-up.
    struct Terrains {
        engine::Ref<engine::TerrainCollider> terrain;
        std::shared_ptr<const engine::TerrainData> mTerrainData;  ///< holds the splat map
        std::shared_ptr<engine::PhysicsMaterial> terrainCollider;
        int alphamapWidth = 0;
        int alphamapHeight = 0;
        int mNumTextures = 0;
    };

    bool registerLastVehicleAsPlayer = true;    ///< but never one with a computer driver
    bool disableUIWhenNoPlayerVehicle = false;  ///< only stored
    FIELDS(Zelk_SceneManager, registerLastVehicleAsPlayer, disableUIWhenNoPlayerVehicle)

    /// Whether skid marks and damage may use the workers. Each scene finds it out anew, in its first second.
    static inline bool multithreadingSupported = false;

    engine::Ref<Zelk_CarController> activePlayerVehicle;  ///< none on foot; it may be written
    engine::Ref<IZelk_Camera> activePlayerCamera;
    engine::Ref<Zelk_UIManager> activePlayerCanvas;
    engine::Ref<engine::Camera> activeMainCamera;
    std::vector<engine::Ref<Zelk_CarController>> allVehicles;  ///< the enabled ones, computer-driven ones too
    std::vector<Terrains> terrains;
    bool terrainsInitialized = false;

    void RegisterPlayer(Zelk_CarController& playerVehicle);
    void RegisterPlayer(Zelk_CarController& playerVehicle, bool isControllable);
    void RegisterPlayer(Zelk_CarController& playerVehicle, bool isControllable, bool engineState);
    void DeRegisterPlayer();

    void SetBehavior(int behaviorIndex);
    void SetMobileController(Zelk_Settings::MobileController mobileController);
    void ChangeCamera();

    /// Moves the player's vehicle, with its trailer, and leaves it at rest.
    void Transport(engine::Vec3 position, engine::Quat rotation);
    void Transport(Zelk_CarController* vehicle, engine::Vec3 position, engine::Quat rotation);
    /// Moves the vehicle alone.
    void Transport(Zelk_CarController* vehicle, engine::Vec3 position, engine::Quat rotation, bool resetVelocity);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void Subscribe();
    void ApplySettings(const Zelk_Settings& settings);
    void AddVehicle(Zelk_CarController& vehicle);
    void RemoveVehicle(Zelk_CarController& vehicle);
    engine::Routine PrepareTerrains();
    engine::Routine ProbeWorkers();

    engine::Ref<Zelk_CarController> lastActivePlayerVehicle;
};
