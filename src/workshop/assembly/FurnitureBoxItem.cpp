/*
 * Carries a hidden copy of a detail from the trunk to the place where the box is opened. Pack puts
 * the copy in, OpenAndExtract starts the lids, and OnOpened hands the detail over when they are
 * done. Meanwhile a change of parent tells the box that it has left its trunk.
 */
#include "workshop/assembly/FurnitureBoxItem.h"

#include "foundation/quest_events/QuestEventBus.h"
#include "workshop/assembly/CarTrunk.h"
#include "workshop/assembly/FurnitureBox.h"

#include <utility>

using namespace engine;

namespace Tavrin::Car {

void FurnitureBoxItem::Pack(const DetachedDetailView* detailTemplate) {
    if (_packedDetail)
        _packedDetail->Owner().Destroy();
    // A null template therefore leaves the box empty.
    _packedDetail = nullptr;
    if (!detailTemplate)
        return;
    _packedDetail = Instantiate(*detailTemplate, _contentRoot ? _contentRoot.Get() : &Owner());
    Object& packed = _packedDetail->Owner();
    packed.SetLocalPose({}, {});
    SetLayerRecursively(packed, DETAIL_LAYER);
    // The copy stays hidden until the lids are open.
    packed.SetActive(false);
}

bool FurnitureBoxItem::OpenAndExtract(std::function<void(DetachedDetailView&)> onExtracted) {
    if (!_box || !_packedDetail)
        return false;
    // Kept until the lids have finished, and IsOpening holds true for as long as it is set.
    _onExtracted = std::move(onExtracted);
    _box->Open();
    return true;
}

void FurnitureBoxItem::SetOwnerTrunk(CarTrunk* trunk) {
    _ownerTrunk = trunk;
}

void FurnitureBoxItem::OnCreate() {
    DetachedDetailView::OnCreate();
    _isInstallable = false;
    if (!_box)
        _box = Owner().Get<Lumaro::Bastel::FurnitureBox>();
    if (!_contentRoot)
        _contentRoot = Owner();
    // For good, not only while enabled: a menu may hide the player, and the box in the hands, while it opens.
    if (_box)
        _box->Opened.Add(this, &FurnitureBoxItem::OnOpened);
}

void FurnitureBoxItem::OnParentChanged() {
    // Moves within the trunk do not count as taking the box.
    if (!_ownerTrunk || Owner().IsWithin(_ownerTrunk->Owner()))
        return;
    // An empty box leaves without a quest event, but still frees its place below.
    if (const std::string id = PackedDetailId(); !id.empty())
        Quests::QuestEventBus::Publish(Quests::QuestEvents::BoxTakenFromTrunk, id);
    _ownerTrunk->NotifyBoxTaken(this);
    // Later moves, such as from the hands to the floor, must not report the box again.
    _ownerTrunk = nullptr;
}

void FurnitureBoxItem::OnOpened() {
    // Emptied first, so that the box no longer has a hold on a detail it has given away.
    DetachedDetailView* detail = std::exchange(_packedDetail, nullptr);
    if (!detail)
        return;
    // FurnitureBox destroys its object right after this event, and a detail still below it would
    // go too.
    detail->Owner().SetParent(nullptr);
    detail->Owner().SetActive(true);
    // Cleared before the call, so IsOpening is already false inside it.
    if (const auto onExtracted = std::exchange(_onExtracted, nullptr))
        onExtracted(*detail);
}

}  // namespace Tavrin::Car
