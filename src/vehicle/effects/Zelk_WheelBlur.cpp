/*
 * Gives each wheel of the car a disc whose opacity follows its speed. CreateRenderers fills
 * wheelBlurRenderers and blurIntensity, which share one index, and OnLateFrame then advances each
 * disc's spin, smooths its opacity and hands it to Place. Toggle and Reload place the same discs
 * outside that cycle. A wheel with a missing part keeps its entry but is skipped.
 */
#include "vehicle/effects/Zelk_WheelBlur.h"

#include "engine/render/MeshRenderer.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_GetBounds.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"

using namespace engine;

namespace {

constexpr float OpaqueRPM = 2000;
// One turn a minute is 6 degrees a second, so the spin advances at a fifth of the wheel's rate,
// and rotationSpeed scales it again in Place. At 1000 rpm that is 1200 degrees a second, or 300
// with a rotationSpeed of 0.25.
constexpr float DegreesPerSecondPerRPM = 6.f / 5;

bool IsComplete(const Zelk_WheelBlur::Wheel& wheel) {
    return wheel.blurredWheel && wheel.wheelCollider && wheel.wheelCollider->wheelModel &&
           wheel.wheelCollider->WheelCollider();
}

void ShowBlur(const Zelk_WheelBlur::Wheel& wheel, float intensity) {
    if (const auto material = wheel.blurredWheel->OwnMaterial())
        material->SetFloat("_BlurIntensity", intensity);
}

}  // namespace

void Zelk_WheelBlur::TakeAddonSlot(Zelk_OtherAddons& addons) {
    addons.SetWheelBlur(this);
}

// Clears the old discs first, so a second call replaces them instead of doubling them.
void Zelk_WheelBlur::CreateRenderers() {
    DestroyRenderers();
    if (!ZelkSettings() || !ZelkSettings()->wheelBlur)
        return;
    for (Zelk_WheelCollider* wheel : Car().AllWheelColliders()) {
        Object& holder = ZelkSettings()->wheelBlur->Instantiate(Owner().Position(), Owner().Rotation(), &Owner());
        MeshRenderer* disc = holder.GetInChildren<MeshRenderer>();
        if (disc && targetMaterial)
            disc->materials = {targetMaterial};
        wheelBlurRenderers.push_back({disc, wheel});
    }
    blurIntensity.resize(wheelBlurRenderers.size());
}

// Destroys every child of this object, not just the discs, so nothing else may be kept under it.
void Zelk_WheelBlur::DestroyRenderers() {
    for (Object* child : Owner().Children())
        child->Destroy();
    wheelBlurRenderers.clear();
    blurIntensity.clear();
}

void Zelk_WheelBlur::OnLateFrame() {
    for (std::size_t i = 0; i < wheelBlurRenderers.size(); ++i) {
        Wheel& wheel = wheelBlurRenderers[i];
        if (!IsComplete(wheel))
            continue;
        // A detached wheel counts as standing still, so its blur fades out instead of freezing.
        const float rpm = wheel.wheelCollider->IsAttached() ? wheel.wheelCollider->WheelCollider()->Rpm() : 0;
        wheel.wheelRPM += Time::Delta() * rpm * DegreesPerSecondPerRPM;
        // Closes a share of the gap each frame: at 1000 rpm the target is 0.5, and a frame of 0.01
        // s with smoothness 20 covers a fifth of the way, from 0 to 0.1.
        blurIntensity[i] = Lerp(blurIntensity[i], Abs(rpm) / OpaqueRPM, Time::Delta() * smoothness);
        ShowBlur(wheel, blurIntensity[i]);
        Place(wheel, wheel.wheelCollider->wheelModel->Position());
    }
}

void Zelk_WheelBlur::Place(const Wheel& wheel, Vec3 center) {
    Object& disc = wheel.blurredWheel->Owner();
    Object& holder = *disc.Parent();
    const Object& car = Car().Owner();
    const float steerAngle = wheel.wheelCollider->WheelCollider()->steerAngle;
    // The sign mirrors the whole offset and the camber, so one setting serves both sides of the
    // car.
    const float side = Owner().PointToLocal(center).x > 0 ? 1 : -1;
    // Rotations apply from right to left: spin and steering in the car's frame, then the car's own
    // rotation, then camber about its forward axis in the world.
    holder.SetPose(center + Owner().DirectionToWorld(offset * side),
                   AngleAxis(side * wheel.wheelCollider->camber, car.Forward()) * car.Rotation() *
                       Euler(wheel.wheelRPM * rotationSpeed, steerAngle, 0));
    disc.SetLocalEuler({0, side > 0 ? 180 : 0, 90});
    disc.SetLocalScale(Vec3(scale));
}

// Moves the discs to the centre of each model's bounds, where OnLateFrame uses the model's origin,
// and leaves the opacity alone.
void Zelk_WheelBlur::Toggle() {
    for (const Wheel& wheel : wheelBlurRenderers) {
        if (IsComplete(wheel))
            Place(wheel, Zelk_GetBounds::GetBoundsCenter(*wheel.wheelCollider->wheelModel));
    }
}

void Zelk_WheelBlur::Reload() {
    for (const Wheel& wheel : wheelBlurRenderers) {
        if (!IsComplete(wheel) || !CarController())
            continue;
        ShowBlur(wheel, 0);
        Place(wheel, wheel.wheelCollider->wheelModel->Position());
    }
}
