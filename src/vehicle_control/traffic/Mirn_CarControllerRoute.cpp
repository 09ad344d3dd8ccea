/*
 * Drives a traffic car along its waypoints and senses what blocks it. FindClosest picks the start;
 * Navigation leads an aim point along the current segment and calls PassWaypoint as waypoints are
 * reached. The parts meet in shared fields: overtakingTimer, set by SideRaycasts and Reverse,
 * makes Navigation swap the front rays for the side rays, and stoppedForReason, set by Raycasts,
 * stops Takeover from counting a justified halt.
 */
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/Colliders.h"
#include "vehicle_control/traffic/Mirn_CarController.h"
#include "vehicle_control/traffic/Mirn_Lane.h"
#include "vehicle_control/traffic/Mirn_SceneManager.h"
#include "vehicle_control/traffic/Mirn_Waypoint.h"

using namespace engine;

namespace {

constexpr const char* TrafficLightLayer = "Mirn_TrafficLight";

/// The box spanned by two points.
Vec3 ClampBetween(Vec3 point, Vec3 a, Vec3 b) {
    return glm::clamp(point, glm::min(a, b), glm::max(a, b));
}

Vec3 PositionOf(const Mirn_Waypoint& waypoint) {
    return waypoint.Owner().Position();
}

}  // namespace

// Compares straight-line distances only; lane type and driving direction play no part. Current and
// next start out equal, so the first PassWaypoint keeps this waypoint as current and only then
// chooses its successor. Without waypoints all three end up null, which Navigation treats as no
// route.
void Mirn_CarController::FindClosest() {
    const std::vector<Ref<Mirn_Waypoint>>& all = MirnSceneManager().allWaypoints;
    Mirn_Waypoint* closest = nullptr;
    float closestDistance = Infinity;
    for (Mirn_Waypoint* waypoint : all) {
        if (!waypoint)
            continue;
        const float distance = Distance(Owner().Position(), PositionOf(*waypoint));
        if (distance < closestDistance) {
            closest = waypoint;
            closestDistance = distance;
        }
    }
    currentWaypoint = nextWaypoint = closest;
    pastWaypoint = closest ? closest->previousWaypoint.Get() : nullptr;
}

void Mirn_CarController::PassWaypoint() {
    // The wait belongs to the waypoint being left, so it is read before the shift below replaces
    // it.
    if (currentWaypoint && currentWaypoint->wait > 0)
        waitingAtWaypoint = currentWaypoint->wait;
    pastWaypoint = currentWaypoint;
    currentWaypoint = nextWaypoint;

    Mirn_Waypoint* current = currentWaypoint;
    // Int leaves out its upper bound, so the draw is 0, 1 or 2 and a turn-off is tried one time in
    // three.
    interconnecting = current && current->interConnectionWaypoint && Random::Global().Int(0, 3) == 1;
    if (!current)
        return;
    Mirn_Waypoint* turnOff = current->interConnectionWaypoint;
    if (interconnecting) {
        const bool allowed =
            turnOff && turnOff->connectedLane && Mirn::EqualVehicleType(vehicleType, *turnOff->connectedLane);
        nextWaypoint = allowed ? turnOff : current->nextWaypoint.Get();
    } else {
        // Where the lane ends, the turn-off is the way on. With neither link next is null, and the
        // following pass leaves the car without a route.
        nextWaypoint = current->nextWaypoint ? current->nextWaypoint.Get() : turnOff;
    }
}

void Mirn_CarController::Navigation() {
    if (!navigator || !navigatorPoint)
        return;
    if (crashed || !currentWaypoint) {
        navigator->SetLocalRotation({});
        navigatorPoint->SetPosition(Owner().Position());
        desiredSpeed = 0;
        nextWaypoint = pastWaypoint = nullptr;
        passingObstacle = useSideRaycasts = false;
        willTurnLeft = willTurnRight = false;
        UpdateProjection();
        return;
    }

    const float dt = Time::Delta();
    if (overtakingTimer > 0)
        overtakingTimer -= dt;
    // Both flags follow the timer, so a side hit, which sets it to 1, keeps side sensing on for
    // another second.
    passingObstacle = useSideRaycasts = overtakingTimer > 0;
    overtakingTimer = Max(overtakingTimer, 0);

    if (waitingAtWaypoint > 0)
        waitingAtWaypoint -= dt;
    stopNow = waitingAtWaypoint > 0;
    waitingAtWaypoint = Max(waitingAtWaypoint, 0);

    const Vec3 position = Owner().Position();
    const Vec3 current = PositionOf(*currentWaypoint);
    Vec3 point = position;
    if (pastWaypoint) {
        const Vec3 past = PositionOf(*pastWaypoint);
        const Vec3 along = current - past;
        // The aim point is the car's place on the segment, moved ahead by a lead that grows with
        // speed; the added 10 keeps a lead at standstill.
        point = Mirn::NearestPointOnLine(current, along, position);
        if (Length(along) >= 0.00001f)
            point += Normalized(along) * ((currentSpeed + 10) * lookAhead);
        // Stops the lead at the current waypoint; otherwise the point could overshoot it and miss
        // the radius test below.
        point = ClampBetween(point, past, current);
    }
    navigatorPoint->SetPosition(point);

    navigator->LookAt(pastWaypoint ? point : current);
    navigator->SetLocalEuler({0, navigator->LocalEuler().y, 0});

    if (Distance(point, current) < currentWaypoint->radius)
        PassWaypoint();
    // Tested again because the pass above may have ended the route. A near waypoint already behind
    // the car is passed too, or the car would turn back for it.
    if (currentWaypoint) {
        const Vec3 toWaypoint = PositionOf(*currentWaypoint) - Owner().Position();
        if (Length(toWaypoint) < 10 && Dot(Normalized(toWaypoint), Owner().Forward()) < 0)
            PassWaypoint();
    }
    if (!currentWaypoint)
        return;

    desiredSpeed = interconnecting ? currentWaypoint->desiredSpeedForInterConnectionWaypoint
                                   : currentWaypoint->desiredSpeedForNextWaypoint;
    const float d = Distance(point, PositionOf(*currentWaypoint));
    // Up to 60 away the waypoint's speed is scaled between 0.75 and 1.25: a speed of 40 becomes 50
    // at 60, 40 at 30 and 30 at 0. Farther out maximumSpeed applies, even if the waypoint asks for
    // 0.
    if (d > 60)
        desiredSpeed = maximumSpeed;
    else if (desiredSpeed != 0)
        desiredSpeed *= 0.75f + 0.5f * Clamp01(d / 60);

    willTurnLeft = willTurnRight = false;
    if (nextWaypoint) {
        // For level directions AngleDir is the sine of the turn, so 0.5 means 30 degrees.
        const float a = AngleDir(Owner().Forward(), nextWaypoint->Owner().Forward(), Axis::Up);
        willTurnRight = a >= 0.5f;
        willTurnLeft = a <= -0.5f;
    }
    if (Distance(Owner().Position(), PositionOf(*currentWaypoint)) >= 40)
        willTurnLeft = willTurnRight = false;

    UpdateProjection();
}

void Mirn_CarController::UpdateProjection() {
    if (!projection)
        return;
    // The box is reshaped only once its reach has changed noticeably: a new shape for every car in every frame would
    // cost more than the sensing it serves.
    const float length = Max(currentSpeed * 0.25f, 0.1f);
    const Vec3 size = projection->Size();
    if (Abs(size.z - length) > 0.1f) {
        projection->SetSize({size.x, size.y, length});
        // Half the length as centre keeps the rear face at the origin: at speed 40 the box is 10
        // long and centred at 5.
        projection->SetCenter({0, 0, length / 2});
    }
    projection->Owner().SetLocalRotation(Euler(0, steerAngle * steerInput, 0));
}

bool Mirn_CarController::IsOwnPart(const Collider& collider) const {
    return collider.Owner().IsWithin(Owner());
}

// Casts one of three front rays per call, left, centre, then right, and pools their hits until the
// right one is done. A single miss therefore does not forget an obstacle; that takes a whole sweep
// without a usable hit.
void Mirn_CarController::Raycasts() {
    if (!useRaycasts || useSideRaycasts || crashed) {
        raycastHitDistance = 0;
        raycastedVehicle = nullptr;
        return;
    }
    const int order = std::clamp(raycastOrder, -1, 1);
    raycastOrder = order == 1 ? -1 : order + 1;

    // Eases the reach towards a goal proportional to speed: a 0.02 s step closes a tenth of the
    // gap. The floor below keeps the original reach at low speed.
    raycastDistance += (raycastDistanceRate * raycastDistanceOrg * currentSpeed / 100 - raycastDistance) *
                       Clamp01(Time::PhysicsStep() * 5);
    raycastDistance = Max(raycastDistance, raycastDistanceOrg);

    const Object& body = Owner();
    const Vec3 direction = AngleAxis(steerInput * steerAngle * 0.9f, Axis::Up) * body.Forward();
    const Vec3 offset(raycastOrigin.x + bounds.right * 0.85f * float(order), raycastOrigin.y,
                      bounds.front + raycastOrigin.z);
    const Ray ray{body.Position() + body.Rotation() * offset, direction};
    for (const RaycastHit& found :
         Physics::RaycastAll(ray, raycastDistance, {.layers = raycastLayermask, .triggers = Triggers::Hit})) {
        // The same body met by another of the three rays is another hit: it may be the nearer one.
        const bool known = std::ranges::any_of(hit, [&](const RaycastHit& kept) {
            return kept.collider == found.collider && kept.distance == found.distance && kept.point == found.point;
        });
        if (!known)
            hit.push_back(found);
    }

    const RaycastHit* best = nullptr;
    for (const RaycastHit& candidate : hit) {
        if (!candidate.collider || candidate.distance >= raycastDistance || IsOwnPart(*candidate.collider))
            continue;
        if (!best || candidate.distance < best->distance)
            best = &candidate;
    }

    if (!best) {
        if (order == 1) {
            raycastedVehicle = nullptr;
            raycastHitDistance = 0;
            stoppedForReason = false;
        }
    } else {
        const Object& struck = best->collider->Owner();
        if (!raycastedVehicle)
            raycastedVehicle = struck.GetInParents<Mirn_CarController>();
        // Zero is also what an empty sweep leaves, so a body on this layer yields no distance.
        raycastHitDistance = struck.Layer() == Layers::IgnoreRaycast ? 0.f : best->distance;
        stoppedForReason = struck.Layer() == Layers::Find(TrafficLightLayer);
    }
    if (const Mirn_CarController* ahead = raycastedVehicle) {
        // Passes the reason back along a queue: the second car takes it from the one at the light,
        // the third from the second, and their Takeover counts stand still.
        if (ahead->stoppedForReason || ahead->currentSpeed >= 2 || ahead->waitingAtWaypoint > 0)
            stoppedForReason = true;
    }
    if (order == 1)
        hit.clear();
}

// Casts a ray from each rear corner, turned 5 degrees outwards. A hit steers away, harder the
// nearer it is: 4 metres on the right gives -(2 - 0.4) = -1.6. With hits on both sides the left
// one decides, being written last.
void Mirn_CarController::SideRaycasts() {
    if (!useSideRaycasts || crashed)
        return;
    const Object& body = Owner();
    const auto nearest = [&](Vec3 localOrigin, float turn) -> std::optional<float> {
        const Ray ray{body.Position() + body.Rotation() * localOrigin, AngleAxis(turn, Axis::Up) * body.Forward()};
        std::optional<float> distance;
        for (const RaycastHit& found :
             Physics::RaycastAll(ray, 10, {.layers = raycastLayermask, .triggers = Triggers::Hit})) {
            if (!found.collider || found.distance >= 10 || IsOwnPart(*found.collider) ||
                found.collider->Owner().Layer() == Layers::IgnoreRaycast)
                continue;
            if (!distance || found.distance < *distance)
                distance = found.distance;
        }
        return distance;
    };
    if (const std::optional<float> right = nearest({bounds.right, 0, bounds.rear}, 5)) {
        overtakingTimer = 1;
        steerInputRaw = -(2 - Clamp01(*right / 10));
    }
    if (const std::optional<float> left = nearest({bounds.left, 0, bounds.rear}, -5)) {
        overtakingTimer = 1;
        steerInputRaw = 2 - Clamp01(*left / 10);
    }
}

void Mirn_CarController::Takeover() {
    if (crashed)
        return;
    if (!canTakeover || stopNow) {
        stoppedTime = 0;
        return;
    }
    // Moving clears the count, while a halt with a reason only freezes it.
    if (currentSpeed > 2)
        stoppedTime = 0;
    else if (!stoppedForReason)
        stoppedTime += Time::Delta();
    if (stoppedTime >= timeNeededToTakeover && !passingObstacle)
        StartRoutine(Reverse());
}

// Backs up for one second with throttle and steering held through ignoreInputs, then goes forward
// with the timer at 1, so that Navigation turns the side rays on.
Routine Mirn_CarController::Reverse() {
    direction = -1;
    passingObstacle = ignoreInputs = true;
    throttleInput = 1;
    brakeInput = 0;
    steerInput = 1;
    co_await Seconds(1);
    ignoreInputs = false;
    overtakingTimer = 1;
    direction = 1;
}

void Mirn_CarController::Interaction() {
    closerVehicles.clear();
    const Object& body = Owner();
    for (Mirn_CarController* other : MirnSceneManager().allVehicles) {
        if (!other || other == this || !other->Owner().ActiveInHierarchy())
            continue;
        const Vec3 toOther = other->Owner().Position() - body.Position();
        if (Length(toOther) < 15 && Dot(Normalized(toOther), body.Forward()) > 0)
            closerVehicles.emplace_back(other);
    }
}

// Counts the time spent behind a slow vehicle that has no reason to stand. The count restarts with
// each sounding, so the next one needs more than 10 further seconds.
void Mirn_CarController::Horn() {
    const Mirn_CarController* ahead = raycastedVehicle;
    if (ahead && !ahead->stoppedForReason && ahead->currentSpeed < 10)
        waitForHorn += Time::Delta();
    else
        waitForHorn = 0;
    if (hornSource && waitForHorn > 10 && !hornSource->IsPlaying()) {
        waitForHorn = 0;
        hornSource->Play();
    }
}
