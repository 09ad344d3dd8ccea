/*
 * Runs a trailer from coupling to parking. AttachTrailer and DetachTrailer both go through Couple,
 * which sets the joint, the towing car, the legs and the cool-down, while TellCar keeps the car's
 * attacher in step. Each physics step then derives `attached` from the joint, drives the wheels
 * and guards against folding while there is a car. Each frame runs the cool-down, aligns the
 * wheels of a moving trailer and passes the car, or none, to the lights.
 */
#include "vehicle/trailer/Zelk_TrailerController.h"

#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_GetBounds.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/effects/Zelk_Light.h"
#include "vehicle/trailer/Zelk_TrailerAttacher.h"

using namespace engine;

namespace {

constexpr float CoolDownSeconds = 1;
constexpr float HoldingBrake = 5000;  ///< N m

}  // namespace

void Zelk_TrailerController::TrailerWheel::Torque(float torque) const {
    if (wheelCollider)
        wheelCollider->motorTorque = torque;
}

void Zelk_TrailerController::TrailerWheel::Brake(float brakeTorque) const {
    if (wheelCollider)
        wheelCollider->brakeTorque = brakeTorque;
}

// The wheels move as if their axle turned about its middle.
void Zelk_TrailerController::TrailerWheel::Steer(float change) {
    // Needs a collider, unlike Torque and Brake; AlignWheels checks for it.
    Object& wheel = wheelCollider->Owner();
    if (IsZero(localPosition))
        localPosition = wheel.LocalPosition();
    // The change adds to the present angle, so a steady slip turns the wheel further each frame
    // until it meets maxSteerAngle.
    const float angle = Clamp(wheelCollider->steerAngle + change, -maxSteerAngle, maxSteerAngle);
    wheelCollider->steerAngle = angle;
    // Measured from the rest position, so shifts don't pile up. At 10 degrees a wheel at x = 1
    // moves by -0.1 in x and -0.15 in z, and one at x = -1 by -0.1 and +0.15.
    wheel.SetLocalPosition(localPosition - Vec3(0.01f, 0, 0.015f * Sign(localPosition.x)) * angle);
}

void Zelk_TrailerController::JointRestrictions::Get(const ConfigurableJoint& joint) {
    *this = {joint.xMotion,        joint.yMotion,        joint.zMotion,
             joint.angularXMotion, joint.angularYMotion, joint.angularZMotion};
}

void Zelk_TrailerController::JointRestrictions::Set(ConfigurableJoint& joint) const {
    joint.xMotion = motionX;
    joint.yMotion = motionY;
    joint.zMotion = motionZ;
    joint.angularXMotion = angularMotionX;
    joint.angularYMotion = angularMotionY;
    joint.angularZMotion = angularMotionZ;
}

Rigidbody& Zelk_TrailerController::Rigid() {
    if (!_Rigid)
        _Rigid = Owner().Require<Rigidbody>();
    return *_Rigid;
}

ConfigurableJoint& Zelk_TrailerController::Joint() {
    if (!_Joint)
        _Joint = Owner().Require<ConfigurableJoint>();
    return *_Joint;
}

// Measures the bounds once and marks their centre with a child, which then moves with the trailer;
// later changes of shape don't count.
Vec3 Zelk_TrailerController::CenterPosition() {
    if (!_centerPosition)
        _centerPosition =
            Owner().AddChild("_CenterPosition", Owner().PointToLocal(Zelk_GetBounds::GetBoundsCenter(Owner())));
    return _centerPosition->Position();
}

Object& Zelk_TrailerController::TrailerConnectionPoint() {
    if (!trailerConnectionPoint)
        trailerConnectionPoint = Owner().AddChild("Zelk_TrailerConnectionPoint");
    // A local position of zero means not placed yet, so the attacher's position is taken instead.
    if (IsZero(trailerConnectionPoint->LocalPosition()) && attacher)
        trailerConnectionPoint->SetPosition(attacher->Owner().Position());
    return *trailerConnectionPoint;
}

void Zelk_TrailerController::OnStart() {
    // Must come before DetachTrailer, which frees every motion of the joint; read afterwards, the
    // restrictions would hold nothing when a car couples.
    jointRestrictions.Get(Joint());
    DetachTrailer();
    GetAllLights();
}

void Zelk_TrailerController::GetAllLights() {
    allLights = ToRefs(Owner().GetAllInChildren<Zelk_Light>(Inactive::Include));
}

void Zelk_TrailerController::AttachTrailer(Zelk_CarController& vehicle) {
    // `attached` changes only at the next physics step; until then the timer that Couple starts
    // does the refusing.
    if (attached || timer > 0)
        return;
    // Only the distance along the car's length is kept, so a point 2.5 behind the car's origin
    // gives {0, 0, -2.5}. TellCar finds the car through carController, so it comes after Couple
    // here but before it in DetachTrailer.
    Couple(&vehicle, {0, 0, vehicle.Owner().PointToLocal(TrailerConnectionPoint().Position()).z});
    TellCar(this);
    jointRestrictions.Set(Joint());
    Rigid().SetKinematic(false);
}

void Zelk_TrailerController::DetachTrailer() {
    TellCar(nullptr);
    Couple(nullptr, {});
    JointRestrictions::Reset(Joint());
}

void Zelk_TrailerController::Couple(Zelk_CarController* vehicle, Vec3 connectedAnchor) {
    carController = vehicle;
    // Starts on release too, so boxes that still touch don't couple again at once.
    timer = CoolDownSeconds;
    Joint().connectedBody = vehicle ? vehicle->Rigid() : nullptr;
    Joint().autoConfigureConnectedAnchor = false;
    Joint().connectedAnchor = connectedAnchor;
    if (legs)
        legs->SetActive(!vehicle);
}

void Zelk_TrailerController::TellCar(Zelk_TrailerController* trailer) const {
    Zelk_OtherAddons* addons = carController ? carController->OtherAddonsManager() : nullptr;
    if (addons && addons->TrailAttacher())
        addons->TrailAttacher()->attachedTrailer = trailer;
}

void Zelk_TrailerController::OnPhysicsStep() {
    attached = Joint().connectedBody != nullptr;
    if (attached && COM) {
        const Vec3 center = Owner().PointToLocal(COM->Position());
        if (!IsZero(Rigid().CenterOfMass() - center))
            Rigid().SetCenterOfMass(center);
    }
    if (!carController)
        return;
    for (const TrailerWheel& wheel : trailerWheels) {
        wheel.Torque(attached ? carController->throttleInput_V : 0);
        wheel.Brake(attached ? 0 : HoldingBrake);
    }
    GuardAgainstFolding();
}

// The angle is 0 with the trailer in line with the car and positive with it turned right. At 100
// degrees with a maxAngle of 90 the excess is 10, giving a turn of -50 about the trailer's up
// axis. It is an acceleration, so the trailer's mass doesn't weaken it, and the spin also loses 5%
// a step.
void Zelk_TrailerController::GuardAgainstFolding() {
    const Vec3 heading = carController->Owner().DirectionToLocal(Owner().Forward());
    const float angle = Degrees(std::atan2(heading.x, heading.z));
    const float excess = Abs(angle) - maxAngle;
    if (excess <= 0)
        return;
    Rigid().AddRelativeTorque(Axis::Up * (-Sign(angle) * 5 * excess), ForceMode::Acceleration);
    Rigid().SetAngularVelocity(Rigid().AngularVelocity() * 0.95f);
}

void Zelk_TrailerController::OnFrame() {
    // Both limits are squares: the trailer rests below 0.1 in speed and in spin.
    isSleeping = SquaredLength(Rigid().Velocity()) < 0.01f && SquaredLength(Rigid().AngularVelocity()) < 0.01f;
    timer = Clamp(timer - Time::Delta(), 0, CoolDownSeconds);
    if (!isSleeping)
        AlignWheels();
    for (Zelk_Light* light : allLights)
        if (light)
            light->SetCarController(carController);
}

void Zelk_TrailerController::AlignWheels() {
    // Reversing flips the sign of the slip, so the wheels steer the right way for the direction of
    // travel.
    const float travel = Owner().DirectionToLocal(Rigid().Velocity()).z > 0 ? 1 : -1;
    float slip = 0;
    int counted = 0;
    for (const TrailerWheel& wheel : trailerWheels) {
        if (!wheel.wheelCollider || !wheel.wheelModel)
            continue;
        const Pose pose = wheel.wheelCollider->WorldPose();
        wheel.wheelModel->SetPose(pose.position, pose.rotation);
        if (wheel.steering) {
            WheelHit hit;
            wheel.wheelCollider->GetGroundHit(hit);
            slip += hit.sidewaysSlip * travel;
            ++counted;
        }
    }
    // Takes a second pass because the average needs every steering wheel first. Slips of 0.2 and
    // 0.4 turn each of them by 0.3 degrees.
    for (TrailerWheel& wheel : trailerWheels)
        if (wheel.steering && wheel.wheelCollider)
            wheel.Steer(counted > 0 ? slip / static_cast<float>(counted) : 0);
}
