#pragma once

#include "engine/core/Task.h"
#include "engine/math/Curve.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Physics.h"
#include "vehicle_control/traffic/Mirn.h"
#include "vehicle_control/traffic/Mirn_Core.h"
#include "vehicle_control/traffic/Mirn_Output.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider;
class LensFlare;
class Light;
class MeshRenderer;
class Rigidbody;
class WheelCollider;
}  // namespace engine

class Mirn_Lane;
class Mirn_Waypoint;

/// A pooled road-traffic car with a drive model of its own: it follows its lane, keeps its distance, stops at red
/// lights, signals its turns and backs out of a jam. The spawner switches it on and off.
class Mirn_CarController : public Mirn_Core, public engine::ContactListener {
public:
    struct Wheel {
        engine::Ref<engine::Object> wheelModel;
        engine::Ref<engine::WheelCollider> wheelCollider;
        bool isTraction = false;
        bool isSteering = false;
        bool isBraking = false;
        FIELDS(Wheel, wheelModel, wheelCollider, isTraction, isSteering, isBraking)
    };

    /// The body's extent in its own space, metres.
    struct Bound {
        float front = 2.5f;
        float rear = -2.5f;
        float left = -1;
        float right = 1;
        float up = 0.5f;
        float down = -0.5f;
        FIELDS(Bound, front, rear, left, right, up, down)
    };

    enum class LightType { Brake, Indicator_L, Indicator_R, Headlight };

    struct Lights {
        engine::Ref<engine::Light> light;
        LightType lightType = LightType::Brake;
        float intensity = 1;                   ///< when lit
        float smoothness = 20;                 ///< fade rate
        engine::Ref<engine::LensFlare> flare;  ///< the light's own when empty
        float flareIntensity = 0.85f;
        engine::Ref<engine::MeshRenderer> meshRenderer;  ///< the lens
        std::string shaderKeyword = "_EmissionColor";
        int materialIndex = 0;
        FIELDS(Lights, light, lightType, intensity, smoothness, flare, flareIntensity, meshRenderer, shaderKeyword,
               materialIndex)

        float shownIntensity = -1;  ///< last written to the lens
    };

    struct Paint {
        engine::Ref<engine::MeshRenderer> meshRenderer;
        int materialIndex = 0;
        std::string colorString = "_Color";
        FIELDS(Paint, meshRenderer, materialIndex, colorString)
    };

    using VehicleType = Mirn_VehicleTypes::VehicleType;

    engine::Ref<engine::Object> COM;
    std::vector<Wheel> wheels;
    VehicleType vehicleType = VehicleType::Light;
    Bound bounds;

    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;   ///< -1..1, negative to the left
    float clutchInput = 1;  ///< 1 open, 0 engaged
    float fuelInput = 0;
    float idleInput = 0;
    float throttleInputRaw = 0;
    float brakeInputRaw = 0;
    float steerInputRaw = 0;
    float clutchInputRaw = 1;
    float clutchVelocity = 0;
    float engineVelocity = 0;

    bool engineRunning = true;
    engine::Curve engineTorqueCurve;  ///< N m by rpm
    bool autoGenerateEngineRPMCurve = true;
    float maxEngineTorqueAtRPM = 4000;
    float wantedEngineRPMRaw = 0;
    float engageClutchRPM = 600;
    float currentEngineRPM = 0;
    float minEngineRPM = 800;
    float maxEngineRPM = 7000;
    float tractionWheelRPM2EngineRPM = 0;
    float wheelRPM2Speed = 0;                  ///< km/h
    float targetWheelSpeedForCurrentGear = 0;  ///< km/h

    std::vector<float> gearRatios{4.35f, 2.5f, 1.66f, 1.23f, 1.0f, 0.85f};
    int currentGear = 0;
    float gearShiftThreshold = 0.8f;
    float gearShiftUpRPM = 5000;
    float gearShiftDownRPM = 3250;
    float gearShiftingTime = 0.2f;
    bool gearShiftingNow = false;
    bool dontGearShiftTimer = true;
    float lastTimeShifted = 0;
    float differentialRatio = 3.6f;
    float engineTorque = 200;  ///< N m at the peak
    float maximumSpeed = 160;  ///< km/h
    float desiredSpeed = 0;
    float brakeTorque = 1000;
    float steerAngle = 40;  ///< degrees at full lock
    int direction = 1;      ///< -1 in reverse
    float currentSpeed = 0;

    float waitingAtWaypoint = 0;
    bool stopNow = false;
    engine::Ref<Mirn_Waypoint> currentWaypoint;
    engine::Ref<Mirn_Waypoint> nextWaypoint;
    engine::Ref<Mirn_Waypoint> pastWaypoint;
    float lookAhead = 0.125f;
    bool interconnecting = false;
    bool willTurnLeft = false;
    bool willTurnRight = false;
    bool isNight = false;

    bool checkUpsideDown = false;
    float m_checkUpsideDown = 0;
    bool canCrash = false;
    float crashImpact = 3;  ///< m/s
    float disableAfterCrash = 0;
    float m_disableAfterCrash = 0;
    bool crashed = false;

    bool canTakeover = false;
    bool stoppedForReason = false;
    float stoppedTime = 0;
    float timeNeededToTakeover = 3;
    bool passingObstacle = false;
    bool ignoreInputs = false;
    bool useSideRaycasts = false;
    float overtakingTimer = 0;
    float waitForHorn = 0;
    bool smoothInputs = true;

    bool useRaycasts = true;
    std::vector<engine::RaycastHit> hit;  ///< of the running sensing cycle
    int raycastOrder = -1;
    engine::LayerMask raycastLayermask = engine::LayerMask::All();
    float raycastDistanceOrg = 3;
    float raycastDistance = 3;
    float raycastDistanceRate = 20;
    float raycastHitDistance = 0;  ///< 0 when nothing is ahead
    engine::Vec3 raycastOrigin;
    engine::Ref<Mirn_CarController> raycastedVehicle;

    std::vector<Lights> lights;
    float indicatorTimer = 0;
    engine::Vec3 spawnPositionOffset{0, 0.5f, 0};
    engine::Ref<engine::Object> navigator;
    engine::Ref<engine::Object> navigatorPoint;
    engine::Ref<engine::BoxCollider> projection;

    bool optimization = true;
    float distanceForLOD = 100;
    bool wheelAligning = true;
    bool lighting = true;
    bool sounding = true;
    engine::Ref<engine::AudioSource> engineSoundOnSource;
    engine::Ref<engine::AudioSource> engineSoundOffSource;
    engine::Ref<engine::AudioSource> hornSource;
    std::shared_ptr<engine::AudioClip> engineSoundOn;
    std::shared_ptr<engine::AudioClip> engineSoundOff;
    std::shared_ptr<engine::AudioClip> horn;
    float minAudioRadius = 5;
    float maxAudioRadius = 50;
    float minAudioVolume = 0.1f;
    float maxAudioVolume = 0.5f;
    float minAudioPitch = 0.6f;
    float maxAudioPitch = 1.2f;
    std::vector<Paint> paints;

    std::vector<engine::Ref<Mirn_CarController>> closerVehicles;

    Mirn_Event_Output outputEvent_OnEnable;
    Mirn_Event_Output outputEvent_OnDisable;
    Mirn_Event_Output outputEvent_OnCollision;
    Mirn_Output outputOnEnable;
    Mirn_Output outputOnDisable;
    Mirn_Output outputOnCollision;

    FIELDS(Mirn_CarController, COM, wheels, vehicleType, bounds, engineRunning, engineTorqueCurve,
           autoGenerateEngineRPMCurve, maxEngineTorqueAtRPM, engageClutchRPM, minEngineRPM, maxEngineRPM, gearRatios,
           gearShiftThreshold, gearShiftUpRPM, gearShiftDownRPM, gearShiftingTime, dontGearShiftTimer,
           differentialRatio, engineTorque, maximumSpeed, brakeTorque, steerAngle, lookAhead, isNight, checkUpsideDown,
           canCrash, crashImpact, disableAfterCrash, canTakeover, timeNeededToTakeover, smoothInputs, useRaycasts,
           raycastLayermask, raycastDistance, raycastDistanceRate, raycastOrigin, lights, spawnPositionOffset,
           optimization, distanceForLOD, wheelAligning, lighting, sounding, engineSoundOn, engineSoundOff, horn,
           minAudioRadius, maxAudioRadius, minAudioVolume, maxAudioVolume, minAudioPitch, maxAudioPitch, paints,
           outputEvent_OnEnable, outputEvent_OnDisable, outputEvent_OnCollision)

    /// Raised each time a traffic vehicle is switched on, and each time one is switched off.
    static inline engine::Event<Mirn_CarController&> OnTrafficSpawned;
    static inline engine::Event<Mirn_CarController&> OnTrafficDeSpawned;

    engine::Rigidbody* Rigid();
    Mirn_Lane* CurrentLane() const;
    Mirn_Lane* NextLane() const;

    /// Drive to this waypoint next. The spawner calls it before switching the vehicle on.
    void SetWaypoint(Mirn_Waypoint& waypoint);
    /// Attaches to the scene's closest waypoint, or to none when the scene has none.
    void FindClosest();
    /// Goes on by one waypoint, perhaps turning off at the new one's interconnection.
    void PassWaypoint();

    void ShiftToGear(int gear);
    /// Unless it is in the top gear.
    void ShiftUp();

    /// Authoring: the curve from the rpm of idle, peak torque and the limiter.
    void CreateEngineCurve();

    // The parts of a physics step, in the order in which it runs them. Throttle and Brake write the raw pedals from the
    // speed, the desired speed, the steering and the distance ahead.
    void Throttle();
    void Brake();
    void Engine();
    void Clutch();
    void Gearbox();
    void Steering();
    void Raycasts();
    void SideRaycasts();
    void WheelColliders();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Each frame.
    void Inputs();
    void ClampInputs();
    void Navigation();
    void WheelAlign();
    void VehicleLights();
    void Lighting(Lights& lamp, float target);
    void LensFlare(Lights& lamp);
    void Optimization();
    void Interaction();
    void Audio();
    void Horn();
    void Takeover();
    void Others();

    void UpdateProjection();
    void PaintBody();
    bool IsOwnPart(const engine::Collider& collider) const;
    engine::Routine ShiftRoutine(int gear);
    engine::Routine Reverse();

    engine::Ref<engine::Rigidbody> rigid;
};
