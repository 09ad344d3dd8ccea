/*
 * Turns what the player holds, what the ray has hit and how far away it is into one command for
 * each of the two buttons. Changes in that data run DefineCommands, which clears both commands and
 * then follows one of two branches, for full or for free hands. Within a branch a later SetMain
 * replaces an earlier one, so the order of the steps is their priority.
 */
#include "workshop/player/LookAtStateMachine.h"

#include "workshop/assembly/FurnitureBoxItem.h"
#include "workshop/assembly/ICarConstructorService.h"
#include "workshop/assembly/InstalledDetail.h"
#include "workshop/player/NPCView.h"

namespace Tavrin::Characters {

using enum InputCommandTypes;

/// Visits the change events after which the choice is made anew.
template <class Action>
void LookAtStateMachine::ForEachCause(Action action) {
    // Subscribing and unsubscribing both go through this list, so an event added here is covered
    // by the constructor and by Dispose alike.
    action(_playerData->HoldedDetail().OnChanged);
    action(_castData->CastedDetachedDetail().OnChanged);
    action(_castData->CastedInstalledDetail().OnChanged);
    action(_castData->CastedInstalledDetailWithScrews().OnChanged);
    action(_castData->CastedInteractiveObject().OnChanged);
    action(_castData->DistanceToCastedObject().OnChanged);
}

LookAtStateMachine::LookAtStateMachine(IRayCastParsedDataReadOnly& castData, IPlayerDataReadOnly& playerData,
                                       InputCommandMap commandsMap, Car::ICarConstructorService& constructorService,
                                       std::shared_ptr<const PlayerConfig> config)
    : _castData(castData), _playerData(playerData), _commandsMap(std::move(commandsMap)),
      _constructorService(constructorService), _playerConfig(std::move(config)) {
    // Both commands get a value before anything is subscribed, so a reader can dereference them
    // from the start.
    SetAlt(Empty);
    SetMain(Empty);
    ForEachCause([this](auto& changed) { changed.Add(this, &LookAtStateMachine::DefineCommands); });
    // Otherwise one who walks away while looking at nothing could still get in, from any distance.
    playerData.IsReadyToEnterCar().OnChanged.Add(this, [this](bool isReady) {
        if (!isReady)
            DefineCommands();
    });
}

void LookAtStateMachine::Dispose() {
    ForEachCause([this](auto& changed) { changed.RemoveAll(this); });
    _playerData->IsReadyToEnterCar().OnChanged.RemoveAll(this);
}

void LookAtStateMachine::DefineCommands() {
    // The branches set only what applies, so without this reset a command from the previous
    // situation would remain. Listeners may see Empty for a moment before the final choice.
    SetAlt(Empty);
    SetMain(Empty);
    if (const Car::DetachedDetailView* held = _playerData->HoldedDetail().Value())
        ChooseWhileHolding(*held);
    else
        ChooseWithFreeHands();
}

void LookAtStateMachine::ChooseWithFreeHands() {
    // Stands before the reach check because getting in does not depend on what is looked at. A
    // person, a usable slot or a loose detail within reach replaces it below.
    if (_playerData->IsReadyToEnterCar().Value())
        SetMain(EnterCar);
    if (!IsWithinReach())
        return;
    // Goes to the second button, so a part that can be opened offers OpenClose and Uninstall
    // together.
    if (_castData->CastedInstalledDetail().Value())
        SetAlt(Uninstall);

    if (AimsAtPerson())
        SetMain(NPCInteraction);
    else if (AimsAtUsableSlot())
        SetMain(OpenClose);
    else if (_castData->CastedDetachedDetail().Value())
        SetMain(Grab);
}

void LookAtStateMachine::ChooseWhileHolding(const Car::DetachedDetailView& held) {
    // A box is handled without the reach check and can be opened or dropped wherever the player
    // looks. It never gets as far as Install.
    if (dynamic_cast<const Car::FurnitureBoxItem*>(&held)) {
        SetMain(OpenBox);
        SetAlt(Drop);
        return;
    }
    // The fallback while something is held. With an InteractDistance of 2 and a target 3 away,
    // Drop stays; at exactly 2 the target still counts as within reach.
    SetMain(Drop);
    if (!IsWithinReach())
        return;
    if (CanInstall(held))
        SetMain(Install);
    else if (AimsAtUsableSlot())
        SetMain(OpenClose);
}

bool LookAtStateMachine::IsWithinReach() const {
    return _castData->DistanceToCastedObject().Value() <= _playerConfig->InteractDistance;
}

/// The ray leaves the last person standing in its results when it moves straight onto the car.
bool LookAtStateMachine::AimsAtPerson() const {
    const IInteractiveObject* person = _castData->CastedNPC().Value().Get();
    return person && person == _castData->CastedInteractiveObject().Value().Get();
}

bool LookAtStateMachine::AimsAtUsableSlot() const {
    return _castData->CastedInteractiveObject().Value() && _castData->CastedInstalledDetail().Value();
}

bool LookAtStateMachine::CanInstall(const Car::DetachedDetailView& held) const {
    const Car::InstalledDetail* slot = _castData->CastedInstalledDetail().Value();
    // The looked-at slot must carry the same ID as the held detail, and the constructor service
    // must know that ID and not have it installed yet.
    return held.IsInstallable() && _constructorService->HasDetail(held.ID) &&
           !_constructorService->IsInstalled(held.ID) && slot && slot->ID == held.ID;
}

}  // namespace Tavrin::Characters
