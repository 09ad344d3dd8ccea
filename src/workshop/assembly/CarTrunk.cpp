/*
 * Keeps boxes and slots paired by index, and lets the lid decide whether the boxes can be touched.
 * Access is worked out again whenever the lid reports a change, a box is stored or the trunk is
 * enabled.
 */
#include "workshop/assembly/CarTrunk.h"

#include "workshop/assembly/CarDoor.h"
#include "workshop/assembly/FurnitureBoxItem.h"

#include <algorithm>

using namespace engine;

namespace Tavrin::Car {

bool CarTrunk::TryStoreBox(FurnitureBoxItem* box) {
    const std::optional<std::size_t> place = FirstFreePlace();
    if (!box || !place)
        return false;
    _boxes[*place] = box;
    box->SetOwnerTrunk(this);
    // The slot has to lie below the trunk's own object, since a box takes a parent outside it as
    // having been taken out.
    box->Owner().SetParent(_slots[*place], Keep::Local);
    box->Owner().SetLocalPose({}, {});
    box->Freeze();
    UpdateBoxAccess();
    return true;
}

void CarTrunk::OpenTrunk() {
    // Interact toggles, so calling it on an open lid would shut it.
    if (_trunkDoor && !_trunkDoor->IsOpen())
        _trunkDoor->Interact();
}

void CarTrunk::NotifyBoxTaken(const FurnitureBoxItem* box) {
    const auto place = std::ranges::find(_boxes, box, &Ref<FurnitureBoxItem>::Get);
    if (place != _boxes.end())
        *place = nullptr;
}

void CarTrunk::OnEnable() {
    if (_trunkDoor)
        _trunkDoor->Interacted.Add(this, &CarTrunk::UpdateBoxAccess);
    // The lid may have moved while nothing was listening.
    UpdateBoxAccess();
}

void CarTrunk::OnDisable() {
    if (_trunkDoor)
        _trunkDoor->Interacted.RemoveAll(this);
}

std::optional<std::size_t> CarTrunk::FirstFreePlace() const {
    // Five slots still give three places, and two slots give two. An unset slot is passed over.
    for (std::size_t place = 0; place < std::min(_slots.size(), _boxes.size()); ++place) {
        if (_slots[place] && !_boxes[place])
            return place;
    }
    return std::nullopt;
}

void CarTrunk::UpdateBoxAccess() {
    for (FurnitureBoxItem* box : _boxes) {
        if (box)
            box->SetInteractionEnabled(_trunkDoor && _trunkDoor->IsOpen());
    }
}

}  // namespace Tavrin::Car
