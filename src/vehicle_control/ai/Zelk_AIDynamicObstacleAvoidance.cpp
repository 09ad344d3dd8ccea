/*
 * Turns what is near the car into steering and brake advice. Each pool update collects the
 * obstacles, refreshes a cache of their velocities and boxes, and then computes the advice from
 * both. A fan of sphere casts chooses the side and a first brake value; if the predicted closest
 * approach to a pooled obstacle is risky enough, it rescales that steering and replaces the brake.
 * The cache outlives the pool's rebuilding, so that a velocity can be measured from one update to
 * the next.
 */
#include "vehicle_control/ai/Zelk_AIDynamicObstacleAvoidance.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/core/Zelk_CarController.h"

#include <numeric>

using namespace engine;
using Avoidance = Zelk_AIDynamicObstacleAvoidance;

namespace {

constexpr float AheadCosine = 0.2f;  ///< some 78 degrees to either side
constexpr float FastSpeed = 20;      ///< m/s at which speed adds all it can to risk and urgency
constexpr float ProbeHeight = 0.5f;
constexpr float Never = std::numeric_limits<float>::max();

/// The time of the closest approach.
float TimeToCollision(Vec3 offset, Vec3 closingVelocity) {
    // Only a positive product means that the gap is closing, and it also rules out a zero divisor.
    // With an obstacle 20 m ahead closing at 10 m/s, 200 / 100 gives 2 s.
    const float approach = Dot(closingVelocity, offset);
    return approach > 0 ? approach / SquaredLength(closingVelocity) : Never;
}

float Volume(Vec3 size) {
    return size.x * size.y * size.z;
}

float IntersectionRisk(const Bounds& car, const Bounds& obstacle, float speed) {
    // Clipping each side to zero matters: boxes apart on two axes would otherwise multiply two
    // negative sides into a positive volume.
    const float overlap = Volume(glm::max(glm::min(car.max, obstacle.max) - glm::max(car.min, obstacle.min), 0.f));
    if (overlap <= 0)
        return 0;
    return Clamp01(0.7f + 0.3f * overlap / Volume(car.Size()) + 0.2f * Clamp01(speed / FastSpeed));
}

float NearMissRisk(const Bounds& car, const Bounds& obstacle) {
    const float reach = (Length(obstacle.Size()) + Length(car.Size())) / 2;
    // The reach is half the sum of both diagonals. Centres half that far apart score 0.25, and no
    // near miss scores above 0.5, while an overlap starts at 0.7.
    return Clamp01(1 - Distance(car.Center(), obstacle.Center()) / reach) * 0.5f;
}

float Urgency(float risk, float seconds, float speed) {
    if (risk <= 0.01f)
        return 0;
    // Under a second the factor rises from 1 towards 2, so 0.5 s with a risk of 0.6 gives 0.9.
    // Later, speed raises the factor instead, and time lowers the result only beyond 5 s.
    if (seconds < 1)
        return Clamp01((2 - seconds) * risk);
    return Clamp01((1 + Clamp01(speed / FastSpeed)) * Clamp01(5 / seconds) * risk);
}

}  // namespace

Zelk_CarController* Avoidance::CarController() {
    if (!carController)
        carController = Owner().GetInParents<Zelk_CarController>(Inactive::Include);
    return carController;
}

void Avoidance::OnCreate() {
    if (CarController())
        rb = carController->Rigid();
    if (dynamicObstacleLayers == LayerMask())
        dynamicObstacleLayers = QueryFilter().layers;
    // An odd count gives a middle ray and two equal halves, which FanSteering compares.
    if (forwardRayCount % 2 == 0)
        ++forwardRayCount;
}

void Avoidance::AddObstacle(Object* obstacle) {
    if (!obstacle || (CarController() && obstacle->IsWithin(carController->Owner())))
        return;
    const Collider* collider = obstacle->Get<Collider>();
    if ((!collider || !collider->IsTrigger()) &&
        std::ranges::count(possibleObstacles, obstacle, &Ref<Object>::Get) == 0)
        possibleObstacles.emplace_back(obstacle);
}

void Avoidance::RemoveObstacle(Object* obstacle) {
    std::erase(possibleObstacles, obstacle);
    std::erase_if(obstacleCache, [&](const ObstacleInfo& info) { return info.obstacle == obstacle; });
}

void Avoidance::OnPhysicsStep() {
    updateTimer += Time::PhysicsStep();
    if (updateTimer < poolUpdateInterval || !rb || !carController)
        return;
    updateTimer = 0;
    if (autoDetectObstacles)
        DetectObstacles();
    UpdateCache();
    ComputeOutputs();
}

void Avoidance::DetectObstacles() {
    // The pool is rebuilt from scratch, so with detection on, an obstacle added by hand lasts only
    // until the next update.
    possibleObstacles.clear();
    const Object& car = carController->Owner();
    const Vec3 position = car.Position();
    const QueryFilter solids{dynamicObstacleLayers, Triggers::Ignore};
    for (const Collider* collider : Physics::OverlapSphere(position, detectionRadius, solids)) {
        const bool ahead = Dot(Normalized(collider->Owner().Position() - position), car.Forward()) > AheadCosine;
        // An object whose box encloses the car's position, as that of large ground can, is left
        // out.
        if (ahead && !collider->WorldBounds().Contains(position))
            AddObstacle(&collider->Owner());
    }
}

// The pointer goes into the cache's vector, so it must not be kept once entries are added or
// erased.
const Avoidance::ObstacleInfo* Avoidance::InfoOf(const Object* obstacle) const {
    const auto found = std::ranges::find(obstacleCache, obstacle, [](const auto& info) { return info.obstacle.Get(); });
    return found == obstacleCache.end() ? nullptr : &*found;
}

void Avoidance::UpdateCache() {
    std::erase_if(obstacleCache, [](const ObstacleInfo& info) { return !info.obstacle; });
    for (Object* obstacle : possibleObstacles) {
        if (obstacle && !InfoOf(obstacle))
            obstacleCache.push_back({.obstacle = obstacle, .lastUpdateTime = Time::Now()});
    }
    for (ObstacleInfo& info : obstacleCache) {
        const Vec3 position = info.obstacle->Position();
        // A new entry was stamped earlier in this same call. While the clock stands still during a
        // step, its elapsed time is 0, so its velocity stays zero instead of being measured from
        // the zero lastPosition.
        if (const float elapsed = Time::Now() - info.lastUpdateTime; elapsed > 0)
            info.velocity = (position - info.lastPosition) / elapsed;
        if (const Collider* collider = info.obstacle->Get<Collider>())
            info.bounds = collider->WorldBounds();
        info.lastPosition = position;
        info.lastUpdateTime = Time::Now();
    }
}

void Avoidance::ComputeOutputs() {
    steerInput = brakeInput = 0;
    risks.clear();
    highestRisk = {};
    const float speed = Length(rb->Velocity());
    // An empty pool skips the fan as well, and the advice stays at the zeros set above.
    if (possibleObstacles.empty() || speed < minSpeedThreshold)
        return;

    const float length = ProbeLength(speed);
    if (const ForwardDetectionResult fan = CastFan(length); fan.hasObstacle) {
        steerInput = FanSteering(fan);
        brakeInput = Clamp01((length - fan.closestDistance) / length) * maxBrakeInput;
        if (fan.closestDistance < emergencyBrakeDistance)
            brakeInput = Max(brakeInput, 0.8f);
    }

    CollectRisks(length);
    if (risks.empty())
        return;
    highestRisk = *std::ranges::max_element(risks, {}, &RiskAssessment::collisionRisk);
    const float risk = highestRisk.collisionRisk;
    const float urgency = highestRisk.avoidanceUrgency;
    const bool emergency = highestRisk.timeToCollision < emergencyBrakeDistance / speed;
    // Urgency scales the side that the fan chose. Without a hit in the fan the steering is still 0
    // here, and only the brake answers the risk. Without a risk this is not reached, and the fan's
    // advice stands.
    steerInput = Clamp(urgency * steerInput, -maxSteerInput, maxSteerInput);
    brakeInput = Clamp01(emergency ? risk * maxBrakeInput : urgency * risk * 0.3f * maxBrakeInput);
}

/// The way covered while looking ahead, and then the way to a stop with a fifth to spare.
float Avoidance::ProbeLength(float speed) {
    const float deceleration = Clamp(carController->brakeInput_V * 1000 / rb->mass, 2, 15);
    // At 10 m/s and a deceleration of 5 m/s² the stop takes 10 m. With 1 s of looking ahead the
    // probe would be 10 + 12 = 22 m, which the default detection radius cuts to 10.
    const float stoppingDistance = speed * speed / (2 * deceleration);
    return Clamp(speed * predictionTime + 1.2f * stoppingDistance, emergencyBrakeDistance, detectionRadius);
}

Avoidance::ForwardDetectionResult Avoidance::CastFan(float length) {
    const Object& car = carController->Owner();
    const float radius = Clamp(vehicleWidth / 4, 0.25f, 1);
    const Vec3 origin = car.Position() + car.Forward() * Clamp(vehicleLength / 4, 0.5f, 2) + Axis::Up * ProbeHeight;

    ForwardDetectionResult fan{.closestDistance = length};
    for (int ray = 0; ray < forwardRayCount; ++ray) {
        const float angle = raySpreadAngle / float(std::max(forwardRayCount - 1, 1)) * float(ray) - raySpreadAngle / 2;
        const Ray probe{origin, AngleAxis(angle, Axis::Up) * car.Forward()};
        const auto hit = Physics::SphereCast(probe, radius, length, {dynamicObstacleLayers, Triggers::Ignore});
        fan.distances.push_back(hit ? hit->distance : length);
        fan.hasObstacle |= hit.has_value();
        fan.closestDistance = Min(fan.closestDistance, fan.distances.back());
    }
    return fan;
}

/// Towards the side with more room, and the harder the nearer the obstacle is.
float Avoidance::FanSteering(const ForwardDetectionResult& fan) const {
    // The middle ray counts for neither side. With averages of 4 m on the left and 8 m on the
    // right, the nearest hit at 4 m and the defaults, the result is 1 * 2 * 0.4 * 0.6 = 0.48, to
    // the right.
    const int half = forwardRayCount / 2;
    const float rays = float(std::max(half, 1));
    const float left = std::accumulate(fan.distances.begin(), fan.distances.begin() + half, 0.f) / rays;
    const float right = std::accumulate(fan.distances.end() - half, fan.distances.end(), 0.f) / rays;
    const float room = Clamp01(Abs(right - left) / detectionRadius) * (right > left ? 1.f : -1.f);
    return maxSteerInput * steerSensitivity * room * Clamp01(1 - fan.closestDistance / detectionRadius);
}

void Avoidance::CollectRisks(float withinDistance) {
    for (const Object* obstacle : possibleObstacles) {
        const ObstacleInfo* info = obstacle ? InfoOf(obstacle) : nullptr;
        if (!info || Distance(obstacle->Position(), carController->Owner().Position()) >= withinDistance)
            continue;
        if (const RiskAssessment risk = AssessRisk(*info); risk.collisionRisk > riskThreshold)
            risks.push_back(risk);
    }
}

Avoidance::RiskAssessment Avoidance::AssessRisk(const ObstacleInfo& info) {
    const Object& car = carController->Owner();
    const Vec3 velocity = rb->Velocity();
    const Vec3 offset = info.obstacle->Position() - car.Position();
    const float seconds = TimeToCollision(offset, velocity - info.velocity);
    // Never is caught here too, so a receding obstacle gets no risk, and the boxes below are not
    // moved on by a huge time.
    if (seconds > 2 * predictionTime)
        return {.timeToCollision = seconds};

    const Bounds carBox = CarBoxAt(car.Position() + velocity * seconds);
    const Bounds obstacleBox = Bounds::Around(info.obstacle->Position() + info.velocity * seconds, info.bounds.Size());
    const bool collides = carBox.Intersects(obstacleBox);
    const float speed = Length(velocity);
    const float risk = collides ? IntersectionRisk(carBox, obstacleBox, speed) : NearMissRisk(carBox, obstacleBox);
    return {.collisionRisk = risk,
            .timeToCollision = seconds,
            .collisionPoint = (carBox.Center() + obstacleBox.Center()) / 2.f,
            .safeAvoidanceDirection = Dot(car.Right(), offset) > 0 ? -car.Right() : car.Right(),
            .avoidanceUrgency = Urgency(risk, seconds, speed),
            .canSafelyPass = !collides && risk < 0.2f};
}

/// Round the car's footprint with its margin, and 2 m high.
Bounds Avoidance::CarBoxAt(Vec3 position) {
    const Bounds footprint = Bounds::Around({}, {vehicleWidth + safetyMargin, 0, vehicleLength + safetyMargin});
    // Bounds have their sides along the world axes, so a turned car needs a larger box: 2.5 by 4.5
    // m turned by 45 degrees becomes 4.95 m square.
    const Vec3 size = footprint.Transformed(Compose({}, carController->Owner().Rotation())).Size();
    return Bounds::Around(position, {size.x, 2, size.z});
}
