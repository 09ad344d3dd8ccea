#pragma once

#include "driving_modes/core/APelto_Component.h"

/// The minimap: a camera straight above the player's car that turns with it, and an icon above every vehicle.
class Pelto_MinimapManager : public APelto_Manager {
public:
    float height = 100;           ///< metres above the player
    engine::Vec3 positionOffset;  ///< in the camera's frame
    FIELDS(Pelto_MinimapManager, height, positionOffset)

    std::vector<engine::Ref<Zelk_CarController>> registeredVehicles;  ///< those that have their icon

    /// None when the scene has no active one.
    static Pelto_MinimapManager* Instance();
    /// Among the children; made from the settings' template when there is none.
    Pelto_Minimap_Camera* MinimapCamera();

private:
    void OnFrame() override;
    void OnLateFrame() override;

    void GiveIcon(Zelk_CarController& vehicle, const Pelto_Player* player);

    static inline engine::Ref<Pelto_MinimapManager> instance;
    engine::Ref<Pelto_Minimap_Camera> minimapCamera;
};
