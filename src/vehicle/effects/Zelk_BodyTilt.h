#pragma once

#include "vehicle/core/Zelk_Component.h"

/// Leans what is drawn of the body in corners and pitches it with the car, while the colliders stay with the body. On
/// start it puts the body under a tilt root and moves their colliders out of it.
class Zelk_BodyTilt : public Zelk_Addon {
public:
    std::vector<engine::Ref<engine::Object>> tiltTargets;
    float maxTiltAngle = 7;  ///< degrees of roll; the pitch reaches half of it
    float forwardTiltMultiplier = 5;
    float sidewaysTiltMultiplier = 5;
    float tiltSmoothSpeed = 5;  ///< per second; 0 or less follows at once
    FIELDS(Zelk_BodyTilt, tiltTargets, maxTiltAngle, forwardTiltMultiplier, sidewaysTiltMultiplier, tiltSmoothSpeed)

    engine::Vec3 _currentTiltEuler;  ///< pitch in x, roll in z

    /// Made on first use, at the part's place.
    engine::Object& _tiltRoot();
    void Reload() override {}

private:
    void TakeAddonSlot(Zelk_OtherAddons& addons) override;
    void OnStart() override;
    void OnFrame() override;

    void TransferColliders(engine::Object& from, engine::Object& container);
    void SetLayers();

    engine::Ref<engine::Object> _tiltRootInstance;
};

/// A brake caliper that follows its wheel's centre, steering, camber and caster, but not its spin.
class Zelk_Caliper : public Zelk_GenericComponent {
public:
    engine::Ref<Zelk_WheelCollider> wheelCollider;
    FIELDS(Zelk_Caliper, wheelCollider)

    engine::Ref<engine::Object> newPivot;
    engine::Quat defLocalRotation;

private:
    void OnCreate() override;
    void OnLateFrame() override;
};
