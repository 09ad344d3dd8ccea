/*
 * Casts a ray through the middle of the screen each frame and sorts the hit by layer into the
 * shared RayCastParsedData. TakeHit lets a hit through only when the collider has changed; then
 * the full parser or the narrower one for target mode publishes the results. Until Setup has
 * supplied the data, OnFrame does nothing. _isMissEarly and _cashedCollider spare an unchanged
 * view from being cleared or parsed again.
 */
#include "workshop/player/RayCaster.h"

#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/utils/Extensions.h"
#include "workshop/assembly/DetachedDetailView.h"
#include "workshop/assembly/InstalledDetailWithScrews.h"
#include "workshop/player/NPCView.h"

#include <limits>

using namespace engine;

namespace Tavrin::Characters {

using Extensions::IsOnLayer;

template <class T>
T* RayCaster::ParentCache<T>::Find(Object& object) {
    // A fresh entry and one whose object has died both fail the test below and are looked up anew.
    // A null result is kept as well, so an object without a T among its parents is searched only
    // once.
    Entry& entry = _entries[&object];
    if (!entry.object)
        entry = {object, object.GetInParents<T>()};
    return entry.found;
}

void RayCaster::Setup(std::shared_ptr<const RayCastConfig> config, RayCastParsedData& data) {
    _config = std::move(config);
    _data = data;
    // InstallTarget is not in this mask, so ghosts are looked for in target mode only.
    _fullMask = _config->DetailLayer | _config->ScrewLayer | _config->CarLayer | _config->InteractiveLayer |
                _config->NPCLayer | _config->RayCastBlock;
    // RayCastBlock is not in this mask, so blockers are no part of the target mode search.
    _targetModeMask = _config->CarLayer | _config->InstallTarget;
    _targetModeIsActive = false;
}

void RayCaster::TargetModeEnable(bool isEnable) {
    _targetModeIsActive = isEnable;
    // Without this reset, HandleMiss would return early if the results were cleared already. The
    // full run also forgets the collider, so one that stays under the crosshair is parsed again by
    // the rules of the new mode.
    _isMissEarly = false;
    HandleMiss();
}

void RayCaster::HandleMiss() {
    if (_isMissEarly)
        return;
    _isMissEarly = true;
    _data->CastedDetachedDetail().SetValue(nullptr);
    _data->CastedInstalledDetail().SetValue(nullptr);
    _data->CastedInteractiveObject().SetValue(nullptr);
    _data->CastedInstalledDetailWithScrews().SetValue(nullptr);
    _data->DistanceToCastedObject().SetValue(std::numeric_limits<float>::max());
    _data->CastedTargetDetail().SetValue(nullptr);
    _data->CastedNPC().SetValue(nullptr);
    // Lets the same collider be parsed again when the look comes back to it.
    _cashedCollider = nullptr;
}

std::vector<Collider*> RayCaster::GetDetachedDetailOnFront() const {
    // The radius equals the offset, so the sphere starts at this object and ends at twice the
    // distance: with 2 m it covers 0 to 4 m ahead.
    return Physics::OverlapSphere(Owner().Position() + Owner().Forward() * _config->Distance, _config->Distance,
                                  {.layers = _config->DetailLayer});
}

void RayCaster::OnFrame() {
    if (_data)
        RayCast();
}

void RayCaster::OnDisable() {
    // Entries are removed nowhere else, so the caches grow with each new object hit until this
    // point.
    _detachedCache.Clear();
    _installedCache.Clear();
    _npcCache.Clear();
}

void RayCaster::RayCast() {
    std::optional<RaycastHit> hit;
    if (const Camera* camera = Camera::Main()) {
        // The floor gives a whole pixel: a 1280 by 721 screen is cast through (640, 360), not
        // (640, 360.5). With no main camera the hit stays empty and counts as a miss.
        hit = Physics::Raycast(camera->ScreenPointToRay(glm::floor(Screen::size / 2.f)), _config->Distance,
                               {_targetModeIsActive ? _targetModeMask : _fullMask, Triggers::Ignore});
    }
    if (!hit) {
        HandleMiss();
        return;
    }
    if (!TakeHit(*hit))
        return;
    if (_targetModeIsActive)
        ParseTarget(hit->collider->Owner());
    else
        ParseFullMask(hit->collider->Owner());
}

/// Publishes the distance. False when the ray is still on the collider that it has parsed already.
bool RayCaster::TakeHit(const RaycastHit& hit) {
    // Set before the collider is compared, because the distance changes as the player moves even
    // while the collider stays the same.
    _data->DistanceToCastedObject().SetValue(hit.distance);
    _isMissEarly = false;
    // The exchange stores the new collider and returns the previous one for the comparison.
    return std::exchange(_cashedCollider, hit.collider).Get() != hit.collider.Get();
}

void RayCaster::ParseFullMask(Object& hit) {
    if (IsOnLayer(_config->RayCastBlock, hit.Layer())) {
        // A blocker counts as a miss. TakeHit has just reset _isMissEarly, so this clears
        // everything, including the distance it published.
        HandleMiss();
        return;
    }
    TryParseDetached(hit);
    // TryParseNPC also writes CastedInteractiveObject, so after a car hit it would replace the
    // slot's entry with null.
    if (!TryParseInstalled(hit))
        TryParseNPC(hit);
}

void RayCaster::ParseTarget(Object& hit) {
    // This has to come first: for a ghost it sets CastedInstalledDetail to null, and
    // TryParseTarget then fills it with the ghost.
    if (TryParseInstalled(hit))
        _data->CastedTargetDetail().SetValue(nullptr);
    else
        TryParseTarget(hit);
}

void RayCaster::TryParseDetached(Object& hit) {
    const bool isDetail = IsOnLayer(_config->DetailLayer, hit.Layer());
    _data->CastedDetachedDetail().SetValue(isDetail ? _detachedCache.Find(hit) : nullptr);
}

/// True for any part of the car, also one that is no slot.
bool RayCaster::TryParseInstalled(Object& hit) {
    const bool isCar = IsOnLayer(_config->CarLayer, hit.Layer());
    Car::InstalledDetail* slot = isCar ? _installedCache.Find(hit) : nullptr;
    _data->CastedInstalledDetailWithScrews().SetValue(slot ? slot->AsDetailWithScrews() : nullptr);
    _data->CastedInstalledDetail().SetValue(slot);
    // Null for a slot whose class does not implement the interface, and for no slot.
    _data->CastedInteractiveObject().SetValue(dynamic_cast<IInteractiveObject*>(slot));
    return isCar;
}

void RayCaster::TryParseTarget(Object& hit) {
    Car::InstalledDetail* slot = IsOnLayer(_config->InstallTarget, hit.Layer()) ? _installedCache.Find(hit) : nullptr;
    _data->CastedTargetDetail().SetValue(slot);
    _data->CastedInstalledDetail().SetValue(slot);
}

void RayCaster::TryParseNPC(Object& hit) {
    NPC::NPCView* person = IsOnLayer(_config->NPCLayer, hit.Layer()) ? _npcCache.Find(hit) : nullptr;
    _data->CastedNPC().SetValue(person);
    _data->CastedInteractiveObject().SetValue(person);
}

}  // namespace Tavrin::Characters
