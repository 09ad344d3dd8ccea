/*
 * Animates a roller door through one number, _open01, which runs from 0 when closed to 1 when
 * open. Interact and SetDoorOpen set the flag to aim for, FollowFlag moves the number towards it
 * frame by frame, and Apply derives the texture, the drum and the blocker from it. Each is
 * computed from a stored rest value, so no error builds up over many openings.
 */
#include "workshop/player/GarageRollerDoor.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace Tavrin::Game {
namespace {

// Stands in for a configured speed of zero or less, so the door still arrives, after 100 seconds.
constexpr float SlowestSpeed = 0.01f;  ///< of the whole way, per second
constexpr float FullyOpen = 0.999f;
constexpr const char* FallbackStProperty = "_MainTex_ST";

}  // namespace

void GarageRollerDoor::Interact() {
    isDoorOpen = !isDoorOpen;
    Interacted();
}

void GarageRollerDoor::OnCreate() {
    if (_drum)
        _drumInitialLocalRotation = _drum->LocalRotation();
    if (_entranceBlocker) {
        _entranceInitialLocalPos = _entranceBlocker->LocalPosition();
        _entranceColliders = ToRefs(_entranceBlocker->GetAllInChildren<Collider>(Inactive::Include));
    }
    // The door starts at the end its flag names, without an animation.
    _open01 = isDoorOpen ? 1 : 0;
    Apply();
}

void GarageRollerDoor::OnEnable() {
    // A loop that is still running is kept, since a second one would move the door twice per
    // frame.
    if (_loop.IsDone())
        _loop = FollowFlag();
}

Task<> GarageRollerDoor::FollowFlag() {
    while (true) {
        const float speed = _openSpeed01PerSecond > 0 ? _openSpeed01PerSecond : SlowestSpeed;
        _open01 = MoveTowards(_open01, isDoorOpen ? 1.f : 0.f, speed * Time::Delta());
        Apply();
        co_await NextFrame();
    }
}

void GarageRollerDoor::ReadMaterial() {
    const std::shared_ptr<Material> material = _doorRenderer->SharedMaterial(_doorMaterialIndex);
    if (!material)
        return;
    // The name that was found replaces the configured one, so ScrollTexture later writes to the
    // same property that was read here.
    if (!material->HasProperty(_textureStProperty) && material->HasProperty(FallbackStProperty))
        _textureStProperty = FallbackStProperty;
    if (material->HasProperty(_textureStProperty))
        _initialDoorSt = material->GetVector(_textureStProperty);
}

void GarageRollerDoor::Apply() {
    if (_doorRenderer)
        ScrollTexture();
    if (_drum)
        TurnDrum();
    if (_entranceBlocker)
        MoveBlocker();
}

void GarageRollerDoor::ScrollTexture() {
    if (!_initialDoorSt)
        ReadMaterial();
    if (!_initialDoorSt)
        return;
    // Only the last two components, the offset, change. With a delta of (0, 0.5) and a half-open
    // door, 0.25 is added to the last one.
    const Vec4 scrolled = *_initialDoorSt + Vec4(0, 0, _openUvOffsetDelta * _open01);
    _doorRenderer->Properties(_doorMaterialIndex).SetVector(_textureStProperty, scrolled);
}

void GarageRollerDoor::TurnDrum() {
    // An axis of almost no length cannot be normalized, so the right axis takes its place.
    const Vec3 axis = SquaredLength(_drumLocalAxis) > 0.0001f ? Normalized(_drumLocalAxis) : Axis::Right;
    _drum->SetLocalRotation(_drumInitialLocalRotation * AngleAxis(_drumOpenDegrees * _open01, axis));
}

void GarageRollerDoor::MoveBlocker() {
    _entranceBlocker->SetLocalPosition(_entranceInitialLocalPos + _entranceOpenLocalOffset * _open01);
    if (!_disableEntranceColliderWhenFullyOpen)
        return;
    for (Collider* collider : _entranceColliders) {
        // The colliders come back as soon as the door starts to close and drops below the limit.
        if (collider)
            collider->SetEnabled(_open01 < FullyOpen);
    }
}

}  // namespace Tavrin::Game
