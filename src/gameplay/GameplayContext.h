/*
 * Implements the gameplay context over references that the entry point hands in, plus a lazily
 * filled map of quest targets. The player is fixed at construction, while SetActiveCar replaces
 * car and trunk together.
 */
#pragma once

#include "foundation/context/IGameplayContext.h"
#include "quests/engine/QuestTarget.h"

#include <map>

namespace Tavrin::Game {

/// Answers what quests and the market ask about the running gameplay scene.
class GameplayContext : public IGameplayContext {
public:
    GameplayContext(Characters::PlayerView* player, Car::CarView* activeCar, engine::Object* activeCarTrunk);
    void SetActiveCar(Car::CarView* car, engine::Object* trunk);

    Characters::PlayerView* Player() const override { return _player; }
    Car::CarView* ActiveCar() const override { return _activeCar; }
    engine::Object* ActiveCarTrunk() const override { return _activeCarTrunk; }
    bool IsInCar() const override;
    engine::Object* GetSubjectTransform() const override;
    engine::Object* ResolveQuestTarget(std::string_view targetId) override;

private:
    Quests::QuestTarget* FindKnownTarget(std::string_view targetId) const;
    void CollectQuestTargets();

    engine::Ref<Characters::PlayerView> _player;
    engine::Ref<Car::CarView> _activeCar;
    engine::Ref<engine::Object> _activeCarTrunk;
    // Filled only after a lookup misses, and rebuilt whole; std::less<> lets a string_view be
    // looked up without building a std::string.
    std::map<std::string, engine::Ref<Quests::QuestTarget>, std::less<>> _questTargetsById;
};

}  // namespace Tavrin::Game
