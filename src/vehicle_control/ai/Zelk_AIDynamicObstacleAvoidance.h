#pragma once

#include "engine/scene/Object.h"
#include "vehicle/core/Zelk_Fwd.h"

namespace engine {
class Rigidbody;
}

/// Watches for solid things ahead of a computer-driven car and advises its driver. A fan of probes tells which side
/// has more room; the predicted motion of nearby objects tells how urgent it is. It never writes to the car.
class Zelk_AIDynamicObstacleAvoidance : public engine::Component {
public:
    struct RiskAssessment {
        float collisionRisk = 0;    ///< 0..1
        float timeToCollision = 0;  ///< seconds; the largest float for never
        engine::Vec3 collisionPoint{};
        engine::Vec3 safeAvoidanceDirection{};
        float avoidanceUrgency = 0;  ///< 0..1
        bool canSafelyPass = false;
    };

    std::vector<engine::Ref<engine::Object>> possibleObstacles;
    bool autoDetectObstacles = true;          ///< off: the pool is what AddObstacle put in
    engine::LayerMask dynamicObstacleLayers;  ///< empty means all that rays see
    float detectionRadius = 10;               ///< metres; also the longest probe
    float predictionTime = 1;                 ///< seconds
    float poolUpdateInterval = 0.2f;          ///< seconds; the outputs hold in between
    float maxSteerInput = 1;
    float maxBrakeInput = 1;
    float emergencyBrakeDistance = 2;  ///< metres; also the shortest probe
    float steerSensitivity = 2;
    float minSpeedThreshold = 0.5f;  ///< m/s
    float riskThreshold = 0.3f;
    float vehicleWidth = 2;
    float vehicleLength = 4;
    float safetyMargin = 0.5f;
    int forwardRayCount = 5;    ///< odd, and at least 3
    float raySpreadAngle = 60;  ///< degrees from the leftmost ray to the rightmost
    FIELDS(Zelk_AIDynamicObstacleAvoidance, possibleObstacles, autoDetectObstacles, dynamicObstacleLayers,
           detectionRadius, predictionTime, poolUpdateInterval, maxSteerInput, maxBrakeInput, emergencyBrakeDistance,
           steerSensitivity, minSpeedThreshold, riskThreshold, vehicleWidth, vehicleLength, safetyMargin,
           forwardRayCount, raySpreadAngle)

    float steerInput = 0;               ///< positive to the right
    float brakeInput = 0;               ///< 0..1
    std::vector<RiskAssessment> risks;  ///< those above the threshold
    RiskAssessment highestRisk;

    Zelk_CarController* CarController();
    /// Triggers and the car's own parts are refused.
    void AddObstacle(engine::Object* obstacle);
    void RemoveObstacle(engine::Object* obstacle);

private:
    struct ObstacleInfo {
        engine::Ref<engine::Object> obstacle;
        engine::Vec3 lastPosition{};
        engine::Vec3 velocity{};
        float lastUpdateTime = 0;
        engine::Bounds bounds{};
    };
    struct ForwardDetectionResult {
        bool hasObstacle = false;
        float closestDistance = 0;
        std::vector<float> distances{};  ///< from left to right; the probe length for a miss
    };

    void OnCreate() override;
    void OnPhysicsStep() override;

    void DetectObstacles();
    void UpdateCache();
    const ObstacleInfo* InfoOf(const engine::Object* obstacle) const;
    void ComputeOutputs();
    float ProbeLength(float speed);
    ForwardDetectionResult CastFan(float length);
    float FanSteering(const ForwardDetectionResult& fan) const;
    void CollectRisks(float withinDistance);
    RiskAssessment AssessRisk(const ObstacleInfo& info);
    engine::Bounds CarBoxAt(engine::Vec3 position);

    engine::Ref<Zelk_CarController> carController;
    engine::Ref<engine::Rigidbody> rb;
    float updateTimer = 0;
    std::vector<ObstacleInfo> obstacleCache;
};
