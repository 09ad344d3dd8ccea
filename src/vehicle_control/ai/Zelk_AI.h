#pragma once

#include "vehicle/core/Zelk_Component.h"
#include "vehicle/core/Zelk_Inputs.h"

namespace engine {
class NavAgent;
}

class Zelk_AIDynamicObstacleAvoidance;
class Zelk_AIWaypointsContainer;

/// Drives a vehicle without a player, along waypoints or after a target. It steers at a point ahead, and holds the
/// speed at which the tightest bend of its planned path can be taken. Without a path it only brakes.
class Zelk_AI : public Zelk_Addon {
public:
    static constexpr int ExecutionOrder = Zelk_Order::ComputerDriver;

    enum class BehaviourType { FollowWaypoints, RaceWaypoints, FollowTarget, ChaseTarget };

    BehaviourType behaviour = BehaviourType::RaceWaypoints;
    engine::Ref<Zelk_AIWaypointsContainer> waypointsContainer;
    bool loopWaypoints = true;  ///< off: it stops as soon as the last waypoint is the current one
    engine::Ref<engine::Object> target;
    float waypointReachThreshold = 25;  ///< metres
    float raceLookAhead = 36;           ///< metres over which a racer plans and looks for bends
    float roadGrip = 1.1f;
    float maxThrottle = 1;
    float maxBrake = 1;
    float agressiveness = 2;              ///< 0..3
    float steerSensitivity = 3;           ///< steering per radian of heading error
    float destinationUpdateInterval = 0;  ///< seconds; 0 is every step
    float controlsUpdateInterval = 0;     ///< likewise

    bool smoothInputs = true;
    float throttleSlewRate = 4;  ///< per second, as are the next two; 0 jumps
    float brakeSlewRate = 6;
    float steerSlewRate = 10;
    float brakeDeadzone = 0.05f;
    float brakeMinSpeedKph = 2;  ///< the brake fades in over the 5 km/h above this
    float throttleCutByBrake = 1;
    float brakeEnableThreshold = 0.25f;
    float brakeDisableThreshold = 0.15f;

    float minLookAhead = 5;         ///< metres
    float lookAheadPerKph = 0.25f;  ///< metres
    float kp = 0.2f;                ///< with the next two, the gains on the speed error
    float ki = 0.01f;
    float kd = 0.02f;

    float followTargetDistance = 5;  ///< metres behind the target
    float chasePredictionTime = 1;   ///< seconds by which a chase leads its target at most
    bool checkStuck = true;
    FIELDS(Zelk_AI, behaviour, waypointsContainer, loopWaypoints, target, waypointReachThreshold, raceLookAhead,
           roadGrip, maxThrottle, maxBrake, agressiveness, steerSensitivity, destinationUpdateInterval,
           controlsUpdateInterval, smoothInputs, throttleSlewRate, brakeSlewRate, steerSlewRate, brakeDeadzone,
           brakeMinSpeedKph, throttleCutByBrake, brakeEnableThreshold, brakeDisableThreshold, minLookAhead,
           lookAheadPerKph, kp, ki, kd, followTargetDistance, chasePredictionTime, checkStuck)

    bool stopNow = false;     ///< stays until the driver is enabled again, its behaviour changes or someone clears it
    bool reverseNow = false;  ///< it is backing out of being stuck
    int currentWaypointIndex = 0;
    /// The record that the car drives on.
    const std::shared_ptr<Zelk_Inputs> inputs = std::make_shared<Zelk_Inputs>();

    /// The path planner, on a child that is made when there is none.
    engine::NavAgent& Agent();
    /// The nearest waypoint ahead of the car, else the nearest one; 0 without any.
    int GetClosestWaypoint();
    /// Forgets the last behaviour's state, and takes up the route at the closest waypoint.
    void BehaviorChanged();

    /// That many metres along the route from the place on it that is nearest to the car.
    engine::Vec3 GetWaypointLookAheadPoint(float lookAheadDist);
    /// That many metres along the planned path, which must exist.
    engine::Vec3 GetLookAheadPoint(float dist);
    /// The smallest bend radius within that many metres of the planned path; 1000 when it is straight.
    float GetTightestRadiusAhead(float scanDist);
    /// The same along given corners: 1000 when no corner counts, else the tightest one's radius, at least 5.
    static float TightestRadius(const std::vector<engine::Vec3>& corners, float scanDist);

private:
    static constexpr float StuckSeconds = 2;

    struct SavedAxle {
        engine::Ref<Zelk_Axle> axle;
        float steerSpeed = 0;
    };
    struct SavedAids {
        bool autoReverse = false;
        bool inverseThrottleBrakeOnReverse = false;
        bool counterSteering = false;
        bool steeringLimiter = false;
    };

    void TakeAddonSlot(Zelk_OtherAddons& addons) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    bool FollowsWaypoints() const { return behaviour <= BehaviourType::RaceWaypoints; }
    void TakeOverCar();
    void HandBackCar();
    void HandleStuckVehicle();
    engine::Task<> FixStuckAsync();

    // Where to go, in Zelk_AIPlanning.cpp.
    void UpdateDestination();
    std::optional<engine::Vec3> WaypointDestination();
    bool FindCurrentWaypoint();
    void AdvanceWaypoint();
    engine::Vec3 FollowDestination();
    engine::Vec3 ChaseDestination();

    // How to get there, in Zelk_AIControls.cpp.
    void ComputeControls();
    engine::Pose PredictFutureState(float dt);
    float SpeedCommand(float error);
    void SetPedals(float throttle, float brake, float speed);
    void CheckOverridedInputs();
    void SmoothInputs();
    float LatchedBrake(float brake);
    void ResetSmoothingState();

    /// The place on the route nearest to the car, kept through the physics step in which it was found: both the
    /// destination and the aim start from it.
    struct NearestOnRoute {
        double step = -1;
        const Zelk_AIWaypointsContainer* route = nullptr;
        engine::Vec3 car;
        int current = 0;
        int leg = 0;
        engine::Vec3 point;
        float distance = 0;
    };

    engine::Ref<Zelk_AIDynamicObstacleAvoidance> obstacleAvoidance;
    NearestOnRoute nearestOnRoute;
    engine::Ref<engine::NavAgent> agent;
    BehaviourType oldBehavior = BehaviourType::RaceWaypoints;
    float stuckTimer = 0;  ///< seconds; separate slow spells add up
    bool fixStuckInProgress = false;
    float pidIntegral = 0;     ///< km/h seconds
    float lastSpeedError = 0;  ///< km/h
    float smoothedThrottle = 0;
    float smoothedBrake = 0;
    float smoothedSteer = 0;
    bool brakingLatch = false;
    float destinationUpdateTimer = 0;
    float controlsUpdateTimer = 0;
    std::vector<SavedAxle> defaultSteerSpeedOfAxle;
    std::optional<SavedAids> defaultInputStates;
};
