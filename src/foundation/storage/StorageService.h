#pragma once

#include "engine/core/Event.h"
#include "foundation/storage/GameState.h"

#include <optional>

namespace Tavrin::Services {

/// Keeps the saved game. Every change goes to the preference store at once; the flush to disk is throttled.
class StorageService : public engine::Tracked {
public:
    static constexpr float SaveFlushInterval = 5;  ///< seconds of real time

    /// With the new total, after it has been saved.
    engine::Event<int> MoneyChanged;

    /// Loads the saved game, or starts a fresh one with that car.
    void Init(Car::CarState carStateByDefault);
    void Save();
    /// Saves and flushes, however recent the last flush.
    void ForceSave();

    // These answer the live records, or none. A caller that changes one calls Save.
    GameState* GetGameState() { return _gameState ? &*_gameState : nullptr; }
    Car::CarState* GetCarState(std::string_view carId);
    /// The first car, when the active id names none.
    Car::CarState* GetActiveCarState();

    std::string GetActiveCarId() const { return _gameState ? _gameState->ActiveCarId : std::string(); }
    /// Ignores an id that no saved car has.
    void SetActiveCarId(std::string_view carId);

    // These throw before Init.
    bool TryAddCar(Car::CarState carState);
    int GetMoney() const { return _gameState.value().Money; }
    bool TrySpendMoney(int amount);
    /// A negative amount takes money away, but never below 0.
    void AddMoney(int amount);

private:
    static constexpr std::string_view _prefKey = "GAME_STATE";
    static constexpr std::string_view _prefVersionKey = "GAME_STATE_VERSION";
    static constexpr int _saveVersion = 2;
    static constexpr bool _usePersistence = true;

    static std::optional<GameState> Load();
    void SetMoney(int money);
    void Flush();

    std::optional<GameState> _gameState;
    float _lastSaveTime = 0;  ///< of the last flush
};

}  // namespace Tavrin::Services
