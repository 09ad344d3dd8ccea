/*
 * Moves details between the world, the player's hands and the car. The commands share one Hands,
 * in which the held value, the holder, the ray caster's mode and the controller's current detail
 * have to change together. Take sets them up, while dropping and installing end target mode, empty
 * the holder and clear the held value. Every command except the drop also publishes a quest event
 * when it succeeds.
 */
#include "workshop/player/commands/CarryCommands.h"

#include "engine/physics/Collider.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "workshop/assembly/FurnitureBoxItem.h"
#include "workshop/assembly/ICarController.h"
#include "workshop/assembly/InstalledDetail.h"
#include "workshop/car/CarView.h"
#include "workshop/player/Holder.h"
#include "workshop/player/RayCaster.h"

using namespace engine;

namespace Tavrin::Characters {

using Car::DetachedDetailView;
using Car::FurnitureBoxItem;
using Quests::QuestEventBus;
namespace QuestEvents = Quests::QuestEvents;

void Hands::Take(DetachedDetailView& detail) const {
    holdedDetail.SetValue(detail);
    holder->Hold(detail);
    // Anything that cannot go on the car leaves the ray in its present mode and the controller's
    // current detail as it was.
    if (detail.IsInstallable()) {
        rayCaster->TargetModeEnable(true);
        carController->SetCurrentDetail(detail.ID);
    }
}

void GrabCommand::Execute() {
    // Read once, up front: Take may switch the ray caster's mode, and that sets the casted value
    // to null.
    DetachedDetailView* detail = _castedDetail.Value();
    if (!detail)
        return;
    _hands.Take(*detail);
    QuestEventBus::Publish(QuestEvents::DetailGrabbed, detail->ID);
    WakeDetailsInFront();
}

/// What rested on the taken detail must fall. Boxes that still stand in the trunk stay put.
void GrabCommand::WakeDetailsInFront() const {
    for (const Collider* collider : _hands.rayCaster->GetDetachedDetailOnFront()) {
        DetachedDetailView* detail = collider->Owner().Get<DetachedDetailView>();
        const auto* box = dynamic_cast<const FurnitureBoxItem*>(detail);
        if (!detail || (box && box->IsInTrunk()))
            continue;
        detail->PhysicEnable(true);
        detail->ApplyForce({});
    }
}

void DropCommand::Execute() {
    const DetachedDetailView* held = _hands.Held();
    const auto* box = dynamic_cast<const FurnitureBoxItem*>(held);
    // A box that is opening stays in the hands, because its callback is still to swap it for the
    // detail inside.
    if (box && box->IsOpening())
        return;
    _hands.rayCaster->TargetModeEnable(false);
    _hands.holder->Throw();
    // The counterpart of Take, which sets a current detail for installable ones only.
    if (held && held->IsInstallable())
        _hands.carController->ResetCurrentDetail();
    _hands.holdedDetail.SetValue(nullptr);
}

void InstallCommand::Execute() {
    DetachedDetailView* held = _hands.Held();
    // A refused attempt ends here, with the detail still held and target mode still on.
    if (!_hands.carController->TryInstallDetail(held))
        return;
    _hands.rayCaster->TargetModeEnable(false);
    _hands.holder->StopHolding();
    // If the controller does not park the loose object, it is switched off, not destroyed.
    if (held && !_hands.carController->TryParkInstalledOverrideVisual(held))
        held->Owner().SetActive(false);
    _hands.holdedDetail.SetValue(nullptr);
    // The local pointer still gives the ID after the held value has been cleared.
    if (held && !held->ID.empty())
        QuestEventBus::Publish(QuestEvents::DetailInstalled, held->ID);
}

void UninstallCommand::Execute() {
    Car::InstalledDetail* slot = _installedDetail.Value();
    // The tests run from left to right, so the car is asked only about a slot that has an ID.
    if (!slot || slot->ID.empty() || !_hands.carController->TryRemoveDetail(slot->ID))
        return;
    QuestEventBus::Publish(QuestEvents::DetailRemoved, slot->ID);

    DetachedDetailView& loose = LooseObjectOf(slot->ID);
    // The loose detail starts where the slot is, and the slot is reset only after its pose has
    // been read.
    loose.Owner().SetPose(slot->Owner().Position(), slot->Owner().Rotation());
    slot->ResetState();
    _hands.Take(loose);
}

// Prefers an object that the controller has parked for this ID, and creates one for the current
// car only if there is none.
DetachedDetailView& UninstallCommand::LooseObjectOf(const std::string& detailID) const {
    if (DetachedDetailView* parked = _hands.carController->TryUnparkInstalledOverrideVisual(detailID))
        return *parked;
    return _factory->CreateDetachedDetail(_hands.carController->CurrentCar()->ID, detailID);
}

void OpenBoxCommand::Execute() {
    auto* box = dynamic_cast<FurnitureBoxItem*>(_hands.Held());
    if (_isOpening || !box)
        return;
    // The callback holds a Ref and not a bare pointer, so it does nothing if this command is gone
    // by then. While _isOpening is true, further presses are ignored; a false result allows
    // another try.
    _isOpening = box->OpenAndExtract([self = Ref(this)](DetachedDetailView& detail) {
        if (self)
            self->OnExtracted(detail);
    });
}

void OpenBoxCommand::OnExtracted(DetachedDetailView& detail) {
    _isOpening = false;
    // The box has to leave the holder before Take puts its content there.
    _hands.holder->StopHolding();
    _hands.Take(detail);
    QuestEventBus::Publish(QuestEvents::BoxUnpacked, detail.ID);
}

}  // namespace Tavrin::Characters
