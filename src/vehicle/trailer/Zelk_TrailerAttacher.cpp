/*
 * Couples a trailer to a car when their hitch boxes touch, by passing the car to the trailer's
 * AttachTrailer.
 */
#include "vehicle/trailer/Zelk_TrailerAttacher.h"

#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/trailer/Zelk_TrailerController.h"

using namespace engine;

Zelk_TrailerController* Zelk_TrailerAttacher::Trailer() {
    if (!_trailer)
        _trailer = Owner().GetInParents<Zelk_TrailerController>(Inactive::Include);
    return _trailer;
}

void Zelk_TrailerAttacher::TakeAddonSlot(Zelk_OtherAddons& addons) {
    addons.SetTrailAttacher(this);
}

void Zelk_TrailerAttacher::OnTriggerEnter(Collider& other) {
    auto* counterpart = other.Owner().Get<Zelk_TrailerAttacher>();
    // Just the car's box gets past this: seen from the trailer, the counterpart is on a car and
    // has no trailer.
    if (!counterpart || !counterpart->Trailer())
        return;
    attachedTrailer = counterpart->Trailer();
    if (Zelk_CarController* car = CarController())
        attachedTrailer->AttachTrailer(*car);
}
