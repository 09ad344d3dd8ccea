// What a wheel shows and sounds like, and what damage does to it.

#include "vehicle/drivetrain/Zelk_WheelCollider.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_GetBounds.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle/effects/Zelk_Audio.h"
#include "vehicle/effects/Zelk_AudioSource.h"
#include "vehicle/effects/Zelk_SkidmarksManager.h"

using namespace engine;

namespace {

constexpr float WHEEL_TEMPERATURE_INCREASE_RATE = 10;    ///< °C a second, at a slip of 1
constexpr float WHEEL_TEMPERATURE_DECREASE_RATE = 1.5f;  ///< °C a second
constexpr float MIN_WHEEL_TEMPERATURE = 20;
constexpr float MAX_WHEEL_TEMPERATURE = 125;
// One turn a minute is 360 degrees in 60 seconds, or 6 degrees a second.
constexpr float RPM_TO_DEGREES_MULTIPLIER = 6;
constexpr float SKID_VOLUME_THRESHOLD = 0.02f;
constexpr float MIN_AUDIO_VOLUME_TO_STOP = 0.05f;

constexpr float SlowestSkid = 0.1f;  ///< m/s
constexpr float BlowoutJolt = 25;    ///< m/s², at most

}  // namespace

/// The model then turns about its middle, wherever its own origin lies.
void Zelk_WheelCollider::CreatePivot() {
    if (!wheelModel)
        return;
    // A model with nothing to measure falls back to its own position.
    const std::optional<Bounds> drawn = Zelk_GetBounds::Find(*wheelModel);
    Object& pivot = Object::Create("Pivot_" + wheelModel->Name());
    pivot.SetLayer(wheelModel->Layer());
    pivot.SetPose(drawn ? drawn->Center() : wheelModel->Position(), Owner().Rotation());
    pivot.SetParent(wheelModel->Parent());
    // The pivot has to be in place before it adopts the model, or placing it would move the model
    // as well.
    wheelModel->SetParent(&pivot);
    // From here on the pivot is what gets posed, hidden and copied. A second call would wrap it in
    // another pivot.
    wheelModel = pivot;
}

void Zelk_WheelCollider::OnFrame() {
    if (!alignWheels || !wheelModel)
        return;
    // Hides the model while the physics wheel is off, as it is after DetachWheel.
    wheelModel->SetActive(IsAttached());
    if (IsAttached())
        PoseModel();
}

void Zelk_WheelCollider::PoseModel() {
    // At 600 rpm a frame of 0.02 s adds 72 degrees. The read also advances the rpm filter, so
    // frames count toward it as well as physics steps.
    wheelRotation = Repeat(wheelRotation + WheelRPM() * RPM_TO_DEGREES_MULTIPLIER * Time::Delta(), 360);
    const float side = IsLeft() ? -1 : 1;
    // The side mirrors both angles, so that one setting leans the left and right wheels
    // symmetrically. The lean is applied outside the spin and therefore does not rotate with the
    // wheel.
    const Quat lean = AngleAxis(side * caster, Axis::Right) * AngleAxis(side * camber, Axis::Forward);
    // A positive offset moves the model inward on either side.
    wheelModel->SetPose(_collider->WorldPosition() - Owner().Right() * side * offset,
                        Owner().Rotation() * lean * Euler(wheelRotation, _collider->steerAngle, 0));
}

void Zelk_WheelCollider::LaySkidMarks() {
    const Ground* ground = CurrentGround();
    if (!drawSkid || !_skidmarks || !ground || !Car().Rigid())
        return;
    if (TotalSlip() < ground->slip) {
        // Ends the strip, so the next mark does not join up with the old one.
        lastSkidmark = -1;
        return;
    }
    const Vec3 velocity = Car().Rigid()->Velocity();
    // Places the mark where the contact will be one step later at the body's current velocity.
    const Vec3 point = wheelHit.point + velocity * Time::Delta();
    if (Length(velocity) <= SlowestSkid || !isGrounded || IsZero(wheelHit.normal) || IsZero(wheelHit.point) ||
        IsZero(point))
        return;
    // The returned index goes into the next call to link the marks. The strength is the excess
    // slip: 0.6 on a ground with a limit of 0.35 gives 0.25.
    lastSkidmark =
        _skidmarks->AddSkidMark(point, wheelHit.normal, TotalSlip() - ground->slip, width, lastSkidmark, groundIndex);
}

void Zelk_WheelCollider::UpdateTemperature() {
    if (isSkidding)
        totalWheelTemp += Time::Delta() * WHEEL_TEMPERATURE_INCREASE_RATE * TotalSlip();
    // Cooling also runs during a skid, so a slip of 0.5 warms the tyre by 3.5 °C a second net, and
    // below 0.15 it cools.
    totalWheelTemp -= Time::Delta() * WHEEL_TEMPERATURE_DECREASE_RATE;
    totalWheelTemp = Clamp(totalWheelTemp, MIN_WHEEL_TEMPERATURE, MAX_WHEEL_TEMPERATURE);
}

void Zelk_WheelCollider::CreateAudioSource() {
    // Keeps a source that is already there, and needs the car because the new one is created on
    // the car's object.
    if (skidAudioSource || !CarController())
        return;
    const auto mixer = Car().Audio() ? Car().Audio()->audioMixer : nullptr;
    skidAudioSource =
        Zelk_AudioSource::NewAudioSource(mixer, Car().Owner(), "Skid Sound", 3, 50, 0, nullptr, true, false, false);
    skidAudioSource->Owner().SetPosition(Owner().Position());
}

void Zelk_WheelCollider::UpdateSkidSound() {
    const Ground* ground = CurrentGround();
    if (!skidAudioSource || !ground)
        return;
    AudioSource& sound = *skidAudioSource;
    const bool skidding = TotalSlip() > ground->slip;
    if (skidding) {
        // Set on every skidding step, so the clip follows a change of ground.
        sound.clip = ground->groundSound;
        if (!sound.IsPlaying())
            sound.Play();
    }

    // These are the targets when the wheel is not skidding; the sound fades toward them instead of
    // being cut off.
    float volume = 0;
    float pitch = 1;
    if (skidding && Car().Rigid() && Length(Car().Rigid()->Velocity()) > SlowestSkid) {
        // With a ground volume of 0.8 and a slip 0.25 over the limit, the volume aims at 0.2 and
        // the pitch at 0.775.
        volume = ground->volume * Clamp01(TotalSlip() - ground->slip);
        pitch = Lerp(0.7f, 1, TotalSlip() - ground->slip);
    }
    // A step of 0.02 s closes a fifth of the gap.
    sound.volume = Lerp(sound.volume, volume, 10 * Time::Delta());
    sound.pitch = Lerp(sound.pitch, pitch, 10 * Time::Delta());
    if (!skidding && sound.volume <= MIN_AUDIO_VOLUME_TO_STOP && sound.IsPlaying())
        sound.Stop();
    if (sound.volume < SKID_VOLUME_THRESHOLD)
        sound.volume = 0;

    // The exchange stores this step's load for the next comparison: 3000 N followed by 4500 N
    // gives 1500.
    bumpForce = wheelHit.force - std::exchange(oldForce, wheelHit.force);
}

void Zelk_WheelCollider::Deflate() {
    if (!IsAttached() || deflated)
        return;
    deflated = true;
    // The full radius is saved before it is reduced. With 0.35 m and the default multiplier the
    // flat wheel gets 0.28 m.
    if (defRadius < 0)
        defRadius = _collider->radius;
    _collider->radius = deflatedRadiusMultiplier * defRadius;
    if (CarController() && Car().Rigid()) {
        const Vec3 jolt = Owner().Right() * Random::Global().Range(-BlowoutJolt, BlowoutJolt);
        // Pushing at the wheel's position, not at the centre of mass, lets the jolt turn the car
        // as well as shift it.
        Car().Rigid()->AddForceAtPosition(jolt, Owner().Position(), ForceMode::Acceleration);
    }
    if (CarController())
        Car().OnWheelDeflated();
}

void Zelk_WheelCollider::Inflate() {
    if (!IsAttached() || !deflated)
        return;
    deflated = false;
    if (defRadius >= 0)
        _collider->radius = defRadius;
    if (CarController())
        Car().OnWheelInflated();
}

void Zelk_WheelCollider::DetachWheel() {
    // A wheel that is already detached stops here, since its physics wheel is off, so no second
    // copy is made.
    if (!IsAttached() || !wheelModel || !wheelModel->ActiveSelf())
        return;
    Object& loose = wheelModel->Instantiate(wheelModel->Position(), wheelModel->Rotation());
    if (const MeshRenderer* tyre = Zelk_GetBounds::GetBiggestMesh(loose)) {
        // The collider shares the mesh, so it takes the pose in which that is drawn.
        Object& shape = loose.AddChild("Mesh Collider");
        shape.SetPose(tyre->Owner().Position(), tyre->Owner().Rotation());
        // Dividing by the copy's scale turns a world scale into a local one: 2 under a parent of 2
        // becomes 1.
        shape.SetLocalScale(tyre->Owner().WorldScale() / loose.WorldScale());
        shape.Add<MeshCollider>([&](MeshCollider& collider) {
            collider.SetSharedMesh(tyre->mesh);
            collider.SetConvex(true);
        });
    }
    loose.Add<Rigidbody>();
    const Zelk_Settings* stored = Zelk_Settings::Instance();
    if (const int layer = stored ? Layers::Find(stored->ZelkDetachablePartLayer) : -1; layer >= 0)
        loose.SetLayerWithChildren(layer);
    // From now on IsAttached is false and requests are ignored until OnRepair.
    _collider->SetEnabled(false);
}

void Zelk_WheelCollider::OnRepair() {
    // A wheel that is still attached returns here, so a flat tyre on it stays flat.
    if (!WheelCollider() || _collider->Enabled())
        return;
    // Has to come before Inflate, which does nothing while the physics wheel is disabled.
    _collider->SetEnabled(true);
    if (wheelModel)
        wheelModel->SetActive(true);
    Inflate();
}
