// The wheel's look-up of the ground below it, and the friction curves that follow from it.

#include "vehicle/drivetrain/Zelk_WheelCollider.h"

#include "engine/geometry/TerrainData.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/drivetrain/Zelk_Axle.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float FRICTION_COMPARISON_EPSILON = 0.0001f;
// A handbrake input of 1 takes away a fifth of the sideways stiffness.
constexpr float HANDBRAKE_DIVISOR = 5;
constexpr float DrivenTorque = 100;       ///< N m; from here on the ground does not damp the wheel
constexpr float FullyStabilisedAt = 360;  ///< km/h

// Compares with the curve in use, not with the last one wanted, so a slow change is still written
// once its sum reaches the tolerance.
void WriteIfChanged(FrictionCurve& applied, const FrictionCurve& wanted) {
    if (!Zelk_WheelCollider::ApproximatelyEqualFriction(applied, wanted, FRICTION_COMPARISON_EPSILON))
        applied = wanted;
}

/// Grip comes a little sooner and a little stronger.
void Stabilise(FrictionCurve& curve, const FrictionCurve& base, float amount) {
    // An amount of 0.5 gives factors of 0.975 and 1.025.
    const float sooner = Lerp(1, 0.95f, amount);
    const float stronger = Lerp(1, 1.05f, amount);
    // Starting from the base keeps repeated calls from compounding. Stiffness is left alone, as it
    // belongs to the ground.
    curve.extremumSlip = base.extremumSlip * sooner;
    curve.extremumValue = base.extremumValue * stronger;
    curve.asymptoteSlip = base.asymptoteSlip * sooner;
    curve.asymptoteValue = base.asymptoteValue * stronger;
}

}  // namespace

// Sets the base along with the working curve, so that later adjustments start from the new
// figures. The stiffness of 0 is a placeholder that UpdateFrictions fills in from the ground.
void Zelk_WheelCollider::SetFrictionCurvesForward(float extremumSlip, float extremumValue, float asymptoteSlip,
                                                  float asymptoteValue) {
    forwardFrictionCurve = forwardFrictionCurve_Def = {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, 0};
}

void Zelk_WheelCollider::SetFrictionCurvesSideways(float extremumSlip, float extremumValue, float asymptoteSlip,
                                                   float asymptoteValue) {
    sidewaysFrictionCurve = sidewaysFrictionCurve_Def = {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, 0};
}

// All five figures must differ by less than epsilon; a difference of exactly epsilon counts as a
// change.
bool Zelk_WheelCollider::ApproximatelyEqualFriction(const FrictionCurve& a, const FrictionCurve& b, float epsilon) {
    constexpr std::array Figures{&FrictionCurve::extremumSlip, &FrictionCurve::extremumValue,
                                 &FrictionCurve::asymptoteSlip, &FrictionCurve::asymptoteValue,
                                 &FrictionCurve::stiffness};
    return std::ranges::all_of(Figures, [&](auto figure) { return Abs(a.*figure - b.*figure) < epsilon; });
}

// Measures from the terrain object's position and scales to cells: 250 m along a 1000 m side with
// 512 cells gives 128. The result is fractional and may lie outside the map, so the caller has to
// check it.
Vec3 Zelk_WheelCollider::ConvertToSplatMapCoordinate(const TerrainCollider& terrain, Vec3 position) {
    const TerrainData& data = *terrain.Data();
    const Vec3 local = position - terrain.Owner().Position();
    return {local.x / data.size.x * data.alphamapWidth, 0, local.z / data.size.z * data.alphamapHeight};
}

// Null when there are no ground materials or the index is outside their list; callers must test
// for it.
const Zelk_WheelCollider::Ground* Zelk_WheelCollider::CurrentGround() const {
    const bool known = _grounds && groundIndex >= 0 && groundIndex < std::ssize(_grounds->frictions);
    return known ? &_grounds->frictions[groundIndex] : nullptr;
}

void Zelk_WheelCollider::FindGround() {
    isGrounded = _collider->GetGroundHit(wheelHit);
    // Without a usable contact the index falls back to the first ground, while `isGrounded` keeps
    // what the physics wheel reported.
    if (!isGrounded || IsZero(wheelHit.point) || !wheelHit.collider || !_grounds) {
        groundIndex = 0;
        return;
    }
    const std::shared_ptr<PhysicsMaterial>& material = wheelHit.collider->Material();
    const std::vector<Ground>& grounds = _grounds->frictions;
    // A direct match on the material comes first, and the terrain's layers are searched only if
    // there is none. With duplicates the first entry wins.
    if (const auto match = std::ranges::find(grounds, material, &Ground::groundMaterial); match != grounds.end())
        groundIndex = int(match - grounds.begin());
    else if (ZelkSceneManager().terrainsInitialized)
        FindTerrainGround(material);
    else
        groundIndex = 0;
}

void Zelk_WheelCollider::FindTerrainGround(const std::shared_ptr<PhysicsMaterial>& material) {
    using TerrainFrictions = Zelk_GroundMaterials::TerrainFrictions;
    const auto mapping = std::ranges::find(_grounds->terrainFrictions, material, &TerrainFrictions::groundMaterial);
    if (mapping == _grounds->terrainFrictions.end()) {
        groundIndex = 0;
        return;
    }
    const auto& terrains = ZelkSceneManager().terrains;
    // The terrain is recognised by its physics material, not by its position.
    const auto below = std::ranges::find_if(terrains, [&](const Zelk_SceneManager::Terrains& record) {
        return record.terrainCollider == material && record.terrain;
    });
    if (below == terrains.end())
        return;

    const Vec3 cell = ConvertToSplatMapCoordinate(*below->terrain, Owner().Position());
    // Written as a negation so that a NaN coordinate is rejected too. It also keeps the casts to
    // int below within the map.
    if (!(cell.x >= 0 && cell.x < below->alphamapWidth && cell.z >= 0 && cell.z < below->alphamapHeight))
        return;
    // The last layer with any weight wins, whatever its share: weights of 0.9, 0 and 0.1 select
    // layer 2.
    for (int layer = 0; layer < below->mNumTextures; ++layer) {
        if (below->mTerrainData->Weight(int(cell.x), int(cell.z), layer) > 0)
            groundIndex = layer;
    }
    // Up to here the index is a layer of the terrain; the mapping turns it into an index into
    // `frictions`.
    if (groundIndex >= 0 && groundIndex < std::ssize(mapping->splatmapIndexes))
        groundIndex = mapping->splatmapIndexes[groundIndex].index;
}

void Zelk_WheelCollider::UpdateFrictions() {
    // Taken and cleared before the early return, so that handbrake input cannot pile up over
    // steps.
    const float handbrake = std::exchange(handbrakeInput, 0);
    if (!_grounds)
        return;
    if (const Ground* ground = CurrentGround()) {
        const float tyre = deflated ? deflatedStiffnessMultiplier : 1;
        const float helper = connectedAxle ? connectedAxle->tractionHelpedSidewaysStiffness : 1;
        isSkidding = TotalSlip() >= ground->slip;
        forwardFrictionCurve.stiffness = ground->forwardStiffness * tyre;
        // With a ground stiffness of 1, a handbrake input of 1, no axle help and a flat tyre at
        // 0.25, the result is 0.2.
        sidewaysFrictionCurve.stiffness =
            ground->sidewaysStiffness * (1 - handbrake / HANDBRAKE_DIVISOR) * helper * tyre;
        // Reads the torque that ApplyMotorTorque wrote earlier in the same step.
        _collider->wheelDampingRate = Abs(_collider->motorTorque) < DrivenTorque ? ground->damp : 0;
    }
    if (driftMode)
        AdjustForDrift();
    // Runs after the drift adjustment and recalculates from the base curves, so with both options
    // on its slips and values are the ones that remain.
    if (stableFrictionCurves)
        AdjustForHighSpeed();
    // The physics wheel is written only here, after every adjustment, and so never receives a
    // half-adjusted curve.
    WriteIfChanged(_collider->forwardFriction, forwardFrictionCurve);
    WriteIfChanged(_collider->sidewaysFriction, sidewaysFrictionCurve);
}

/// The harder the wheel slides or spins, the less it grips; only a rear wheel keeps its push.
void Zelk_WheelCollider::AdjustForDrift() {
    const float sideways = Car().Rigid() ? Owner().DirectionToLocal(Car().Rigid()->Velocity()).x : 0;
    // A sideways speed of 10 m/s aims at 2, and a forward slip of 0.4 adds 0.2 on top. The slip is
    // taken raw from the contact, which leaves the slip filter untouched.
    sqrVel = Lerp(sqrVel, sideways * sideways / 50, Time::Delta() * 100) + 0.5f * Abs(wheelHit.forwardSlip);

    const bool rear = Owner().LocalPosition().z < 0;
    const auto forward = [&](float value) {
        // A front wheel may fall to half the minimum, 0.375 with the defaults.
        return Clamp(value, (rear ? 1 : 0.5f) * minForwardStiffnessForDrift, maxForwardStiffnessForDrift);
    };
    const auto lateral = [&](float base) {
        return Clamp(base - sqrVel, minSidewaysStiffnessForDrift, maxSidewaysStiffnessForDrift);
    };
    // With a base of 1 and a `sqrVel` of 0.2, a rear wheel gets 0.8 and a front wheel 0.6, before
    // clamping.
    forwardFrictionCurve.extremumValue = forward(forwardFrictionCurve_Def.extremumValue - (rear ? 1 : 2) * sqrVel);
    // Here the sign differs by axle: from a base of 0.8 and the same 0.2, a rear wheel rises to 1
    // and a front wheel drops to 0.4.
    forwardFrictionCurve.asymptoteValue = forward(forwardFrictionCurve_Def.asymptoteValue + (rear ? 1 : -2) * sqrVel);
    // A base of 1 less a `sqrVel` of 0.7 would be 0.3, which the default minimum raises to 0.45.
    sidewaysFrictionCurve.extremumValue = lateral(sidewaysFrictionCurve_Def.extremumValue);
    sidewaysFrictionCurve.asymptoteValue = lateral(sidewaysFrictionCurve_Def.asymptoteValue);
}

void Zelk_WheelCollider::AdjustForHighSpeed() {
    // At 180 km/h the amount is 0.5.
    const float amount = Car().absoluteSpeed() / FullyStabilisedAt;
    Stabilise(forwardFrictionCurve, forwardFrictionCurve_Def, amount);
    Stabilise(sidewaysFrictionCurve, sidewaysFrictionCurve_Def, amount);
}
