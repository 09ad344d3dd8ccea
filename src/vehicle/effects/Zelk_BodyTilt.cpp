/*
 * Tilts the visible body from the motion of the rigid body, and keeps brake calipers aligned with
 * their wheels. At the start, the tilt targets move under a tilt root while copies of their
 * colliders go to containers outside it; from then on each frame only turns the root, so the
 * collision shapes do not lean. The caliper class works on its own, through a pivot that it adds
 * below its wheel collider's object.
 */
#include "vehicle/effects/Zelk_BodyTilt.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle/damage/Zelk_DetachablePart.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"

using namespace engine;

void Zelk_BodyTilt::TakeAddonSlot(Zelk_OtherAddons& addons) {
    addons.SetBodyTilt(this);
}

Object& Zelk_BodyTilt::_tiltRoot() {
    if (!_tiltRootInstance)
        _tiltRootInstance = Owner().AddChild("TiltRoot");
    return *_tiltRootInstance;
}

void Zelk_BodyTilt::OnStart() {
    Object& root = _tiltRoot();
    // All targets are moved before any colliders are copied. A target that was nested in another
    // one is then no longer its child, so the recursion below handles it once, in its own
    // container.
    for (const Ref<Object>& target : tiltTargets) {
        if (target)
            target->SetParent(&root, Keep::World);
    }
    for (const Ref<Object>& target : tiltTargets) {
        if (!target)
            continue;
        Object& container = Owner().AddChild(target->Name() + "_Colliders");
        TransferColliders(*target, container);
    }
    // Comes last so that the tilt root and the collider copies get their layer too.
    SetLayers();
}

// Walks the whole tree below the object but puts all copies directly into one container. Each copy
// takes the world scale as its local scale, so sizes match as long as the container and its
// parents are unscaled.
void Zelk_BodyTilt::TransferColliders(Object& from, Object& container) {
    for (Collider* source : from.GetAll<Collider>()) {
        Object& copy = container.AddChild(from.Name() + "_Collider");
        copy.SetPose(from.Position(), from.Rotation());
        copy.SetLocalScale(from.WorldScale());
        Collider* made = nullptr;
        if (const auto* box = dynamic_cast<const BoxCollider*>(source)) {
            made = &copy.Add<BoxCollider>([&](BoxCollider& c) {
                c.SetCenter(box->Center());
                c.SetSize(box->Size());
            });
        } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(source)) {
            made = &copy.Add<SphereCollider>([&](SphereCollider& c) {
                c.SetCenter(sphere->Center());
                c.SetRadius(sphere->Radius());
            });
        } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(source)) {
            made = &copy.Add<CapsuleCollider>([&](CapsuleCollider& c) {
                c.SetCenter(capsule->Center());
                c.SetRadius(capsule->Radius());
                c.SetHeight(capsule->Height());
                c.SetDirection(capsule->Direction());
            });
        } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(source)) {
            made = &copy.Add<MeshCollider>([&](MeshCollider& c) {
                c.SetSharedMesh(mesh->SharedMesh());
                c.SetConvex(mesh->IsConvex());
            });
        } else {
            Log::Warning(Format("[CarTilt] Unsupported collider type '{0}' on '{1}'. It will be destroyed.",
                                source->ClassName(), from.Name()));
        }
        // Stays null for an unsupported type, which is then removed without a replacement.
        if (made) {
            made->SetTrigger(source->IsTrigger());
            made->SetMaterial(source->Material());
        }
        // The original must go, or it would tilt with the body and double the copy.
        source->Destroy();
    }
    for (Object* child : std::vector<Object*>(from.Children()))
        TransferColliders(*child, container);
}

// The order matters: the vehicle layer is laid over the whole tree first, then wheels and
// detachable parts get their own layers on top. A layer name that is not found leaves the objects
// as they are.
void Zelk_BodyTilt::SetLayers() {
    const Zelk_Settings* settings = Zelk_Settings::Instance();
    if (!settings)
        return;
    const int vehicleLayer = Layers::Find(settings->ZelkLayer);
    if (vehicleLayer >= 0)
        Owner().SetLayerWithChildren(vehicleLayer);
    if (const int layer = Layers::Find(settings->ZelkWheelColliderLayer);
        !settings->ZelkWheelColliderLayer.empty() && layer >= 0) {
        for (Zelk_WheelCollider* wheel : Owner().GetAllInChildren<Zelk_WheelCollider>(Inactive::Include))
            wheel->Owner().SetLayer(layer);
    }
    if (const int layer = Layers::Find(settings->ZelkDetachablePartLayer);
        !settings->ZelkDetachablePartLayer.empty() && layer >= 0) {
        for (Zelk_DetachablePart* part : Owner().GetAllInChildren<Zelk_DetachablePart>(Inactive::Include))
            part->Owner().SetLayer(layer);
    }
}

void Zelk_BodyTilt::OnFrame() {
    if (!CarController() || !Car().Rigid())
        return;
    const Rigidbody& body = *Car().Rigid();
    const Vec3 spin = Owner().DirectionToLocal(body.AngularVelocity());
    const Vec3 velocity = body.Velocity();
    const Vec3 forward = Car().Owner().Forward();

    const float pitchLimit = maxTiltAngle / 2;
    // With the default multiplier, a local spin of 0.1 about x gives 0.1 * 5 * 3.5 = 1.75 degrees,
    // and the default limit is 3.5.
    const float pitch = Clamp(spin.x * forwardTiltMultiplier * 3.5f, -pitchLimit, pitchLimit);
    float roll = spin.y * sidewaysTiltMultiplier * 0.75f;
    // When the car moves backwards, the same turning direction pushes the body to the other side,
    // so the lean is mirrored.
    if (Dot(velocity, forward) < 0)
        roll = -roll;
    roll = Clamp(roll, -maxTiltAngle, maxTiltAngle);

    if (tiltSmoothSpeed > 0) {
        // The share of the remaining gap closed in this frame. A frame of 0.02 s at speed 5 closes
        // a tenth of it; the clamp makes a frame longer than 0.2 s land on the target instead of
        // overshooting.
        const float step = Clamp01(Time::Delta() * tiltSmoothSpeed);
        _currentTiltEuler.x += (pitch - _currentTiltEuler.x) * step;
        _currentTiltEuler.z += (roll - _currentTiltEuler.z) * step;
    } else {
        _currentTiltEuler = {pitch, 0, roll};
    }
    _tiltRoot().SetLocalEuler({_currentTiltEuler.x, 0, _currentTiltEuler.z});
}

void Zelk_Caliper::OnCreate() {
    if (!wheelCollider) {
        Log::Error("WheelCollider is not selected for this caliper named " + Owner().Name());
        SetEnabled(false);
        return;
    }
    newPivot = wheelCollider->Owner().AddChild("Pivot_" + Owner().Name());
    // Keeping the world pose preserves the caliper's offset from the pivot, so afterwards only the
    // pivot has to move.
    Owner().SetParent(newPivot.Get(), Keep::World);
    // The rest rotation that every later frame starts from, so that steering and camber do not add
    // up over time.
    defLocalRotation = newPivot->LocalRotation();
}

void Zelk_Caliper::OnLateFrame() {
    if (!wheelCollider || !newPivot || !wheelCollider->wheelModel || !wheelCollider->WheelCollider())
        return;
    const engine::WheelCollider& wheel = *wheelCollider->WheelCollider();
    // Mirrors caster and camber for wheels at negative local x: a camber of 2 is applied as -2
    // there. An x of exactly 0 counts as positive.
    const float side = wheelCollider->Owner().LocalPosition().x < 0 ? -1.f : 1.f;
    newPivot->SetPosition(wheelCollider->wheelModel->Position());
    // Raises the pivot by half the suspension distance, 0.1 for a distance of 0.2. The line above
    // resets the position each frame, so the offset does not build up.
    newPivot->SetLocalPosition(newPivot->LocalPosition() + Axis::Up * (wheel.suspensionDistance * 0.5f));
    newPivot->SetLocalRotation(defLocalRotation *
                               Euler(side * wheelCollider->caster, wheel.steerAngle, side * wheelCollider->camber));
}
