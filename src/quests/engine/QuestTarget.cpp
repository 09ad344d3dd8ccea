/*
 * Gives a quest target the object its marker should sit on: an explicit point, a child anchor that
 * tracks the collider's centre, or the owner itself.
 */
#include "quests/engine/QuestTarget.h"

using namespace engine;

namespace Tavrin::Quests {

Object& QuestTarget::MarkerTransform() const {
    if (_markerPoint && (!_useColliderBoundsCenter || _markerPoint.Get() != &Owner()))
        return *_markerPoint;
    return _runtimeAnchor ? *_runtimeAnchor : Owner();
}

void QuestTarget::OnCreate() {
    // Naming the owner as its own point counts as no point, so that the collider anchor can take
    // over.
    if (_markerPoint.Get() == &Owner())
        _markerPoint = nullptr;
    if (!_useColliderBoundsCenter)
        return;
    _cachedCollider = Owner().Get<Collider>();
    if (_cachedCollider)
        EnsureAnchor();
}

void QuestTarget::EnsureAnchor() {
    if (_runtimeAnchor)
        return;
    _runtimeAnchor = &Owner().AddChild("QuestMarkerPoint");
    _runtimeAnchor->SetPosition(Owner().Position() + _markerOffset);
}

void QuestTarget::OnLateFrame() {
    if (!_useColliderBoundsCenter)
        return;
    // A collider added after creation is picked up here.
    if (!_cachedCollider)
        _cachedCollider = Owner().Get<Collider>();
    if (!_cachedCollider)
        return;
    EnsureAnchor();
    _runtimeAnchor->SetPosition(_cachedCollider->WorldBounds().Center() + _markerOffset);
}

}  // namespace Tavrin::Quests
