/*
 * Holds the game state in memory and mirrors it to the preferences as JSON beside a version
 * number. Init comes first: it takes the stored game or starts a new one, and until then the car
 * lookups answer null and Save does nothing. Changes made through this class's methods save
 * themselves, while an edit through a returned CarState pointer is written with the next save.
 */
#include "foundation/storage/StorageService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

using namespace engine;

namespace Tavrin::Services {

using Car::CarState;

void StorageService::Init(CarState carStateByDefault) {
    _gameState = Load().value_or(GameState());
    // The default car is used only when no car was loaded.
    if (_gameState->Cars.empty())
        _gameState->Cars.push_back(std::move(carStateByDefault));
    if (IsBlank(_gameState->ActiveCarId))
        _gameState->ActiveCarId = _gameState->Cars.front().ID;
    Save();
}

std::optional<GameState> StorageService::Load() {
    // A stored version other than the current one counts as no saved game; nothing is converted.
    if (!_usePersistence || Preferences::GetInt(_prefVersionKey) != _saveVersion)
        return std::nullopt;
    try {
        std::optional<GameState> loaded = FromJson<GameState>(Preferences::GetString(_prefKey));
        // The children are derived data, so they are computed anew instead of being taken from the
        // stored text.
        if (loaded)
            for (CarState& car : loaded->Cars)
                car.RebuildChildrenIds();
        return loaded;
    } catch (const std::exception& failure) {
        Log::Error(Format("[StorageService] Failed to load game state: {0}", failure.what()));
        return std::nullopt;
    }
}

void StorageService::Save() {
    // Before Init there is nothing to write, and the stored game must stay.
    if (!_usePersistence || !_gameState)
        return;
    try {
        Preferences::SetString(_prefKey, ToJson(*_gameState));
        Preferences::SetInt(_prefVersionKey, _saveVersion);
        // The preferences are set on each save but flushed here only when more than
        // SaveFlushInterval has passed since the last flush. ForceSave does not wait for that.
        if (Time::Real() - _lastSaveTime > SaveFlushInterval)
            Flush();
    } catch (const std::exception& failure) {
        Log::Error(Format("[StorageService] Failed to save game state: {0}", failure.what()));
    }
}

void StorageService::ForceSave() {
    Save();
    Flush();
}

void StorageService::Flush() {
    Preferences::Flush();
    _lastSaveTime = Time::Real();
}

CarState* StorageService::GetCarState(std::string_view carId) {
    if (!_gameState || IsBlank(carId))
        return nullptr;
    const auto found = std::ranges::find(_gameState->Cars, carId, &CarState::ID);
    return found != _gameState->Cars.end() ? &*found : nullptr;
}

CarState* StorageService::GetActiveCarState() {
    if (!_gameState || _gameState->Cars.empty())
        return nullptr;
    CarState* active = GetCarState(_gameState->ActiveCarId);
    // An active id that names no car falls back to the first car, and the id itself is left
    // unchanged.
    return active ? active : &_gameState->Cars.front();
}

void StorageService::SetActiveCarId(std::string_view carId) {
    // GetCarState also answers null before Init, so the state is dereferenced only when it exists.
    if (!GetCarState(carId) || carId == _gameState->ActiveCarId)
        return;
    _gameState->ActiveCarId = carId;
    Save();
}

bool StorageService::TryAddCar(CarState carState) {
    if (IsBlank(carState.ID) || GetCarState(carState.ID))
        return false;
    GameState& game = _gameState.value();
    // Has to come before the push, which moves the id out of carState.
    if (IsBlank(game.ActiveCarId))
        game.ActiveCarId = carState.ID;
    game.Cars.push_back(std::move(carState));
    Save();
    return true;
}

bool StorageService::TrySpendMoney(int amount) {
    // A price of zero or less succeeds without a save or an event, and a negative one adds no
    // money.
    if (amount <= 0)
        return true;
    if (GetMoney() < amount)
        return false;
    SetMoney(GetMoney() - amount);
    return true;
}

void StorageService::AddMoney(int amount) {
    // The balance stops at zero: with 50 in hand, adding -80 leaves 0.
    if (amount != 0)
        SetMoney(std::max(0, SaturatingAdd(GetMoney(), amount)));
}

void StorageService::SetMoney(int money) {
    _gameState->Money = money;
    // Listeners run last, so they find the new balance already in the state.
    Save();
    MoneyChanged(money);
}

}  // namespace Tavrin::Services
