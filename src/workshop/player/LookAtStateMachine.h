/*
 * Declares the chooser behind the two interaction buttons. It publishes its result as two
 * observable properties, which others read or subscribe to, and changes them only through SetMain
 * and SetAlt. UpdateCommands forces a choice when no watched value has changed.
 */
#pragma once

#include "workshop/player/PlayerConfig.h"
#include "workshop/player/RayCastParsedData.h"
#include "workshop/player/commands/IInputCommand.h"

namespace Tavrin::Car {
class ICarConstructorService;
}

namespace Tavrin::Characters {

/// Chooses the commands of the two interaction buttons from what the player holds and looks at.
class LookAtStateMachine : public engine::Tracked {
public:
    using CommandValue = IReadOnlyReactiveProperty<std::shared_ptr<IInputCommand>>;

    // The command map is taken by value and kept, while the data sources and the service are only
    // referred to and must be usable whenever a choice is made.
    LookAtStateMachine(IRayCastParsedDataReadOnly& castData, IPlayerDataReadOnly& playerData,
                       InputCommandMap commandsMap, Car::ICarConstructorService& constructorService,
                       std::shared_ptr<const PlayerConfig> config);
    // Removes the handlers that the constructor added, which call back into this object.
    void Dispose();

    // Neither is ever none.
    CommandValue& MainCommand() { return _mainCommand; }
    CommandValue& AltCommand() { return _altCommand; }
    /// Chooses now.
    void UpdateCommands() { DefineCommands(); }

private:
    // Defined in the source file, so it can be used only there.
    template <class Action>
    void ForEachCause(Action action);
    void DefineCommands();
    void ChooseWithFreeHands();
    void ChooseWhileHolding(const Car::DetachedDetailView& held);
    // A type that the map lacks makes at() throw, so the map needs an entry for every type that
    // can be chosen.
    void SetMain(InputCommandTypes type) { _mainCommand.SetValue(_commandsMap.at(type)); }
    void SetAlt(InputCommandTypes type) { _altCommand.SetValue(_commandsMap.at(type)); }

    bool IsWithinReach() const;
    bool AimsAtPerson() const;
    bool AimsAtUsableSlot() const;
    bool CanInstall(const Car::DetachedDetailView& held) const;

    ReactiveProperty<std::shared_ptr<IInputCommand>> _mainCommand;
    ReactiveProperty<std::shared_ptr<IInputCommand>> _altCommand;
    engine::Ref<IRayCastParsedDataReadOnly> _castData;
    engine::Ref<IPlayerDataReadOnly> _playerData;
    InputCommandMap _commandsMap;
    engine::Ref<Car::ICarConstructorService> _constructorService;
    std::shared_ptr<const PlayerConfig> _playerConfig;
};

}  // namespace Tavrin::Characters
