/*
 * Answers questions about the running scene: which player and car are active, whether the player
 * is driving, and where a quest target stands. The entry point sets the car, while the driven
 * vehicle is read anew from Zelk_SceneManager for each question. Quest targets come from an id map
 * that a scene scan refills after a miss.
 */
#include "gameplay/GameplayContext.h"

#include "engine/scene/Scene.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "workshop/car/CarView.h"
#include "workshop/player/PlayerView.h"

using namespace engine;

namespace Tavrin::Game {
namespace {

Zelk_CarController* DrivenVehicle() {
    const Zelk_SceneManager* manager = Zelk_SceneManager::Existing();
    return manager ? manager->activePlayerVehicle.Get() : nullptr;
}

}  // namespace

GameplayContext::GameplayContext(Characters::PlayerView* player, Car::CarView* activeCar, Object* activeCarTrunk)
    : _player(player), _activeCar(activeCar), _activeCarTrunk(activeCarTrunk) {}

void GameplayContext::SetActiveCar(Car::CarView* car, Object* trunk) {
    const bool changed = car != _activeCar;
    _activeCar = car;
    _activeCarTrunk = trunk;
    // The new car and trunk are stored first, so a listener already reads them back; a change of
    // trunk alone raises no event.
    if (changed)
        ActiveCarChanged(car);
}

bool GameplayContext::IsInCar() const {
    return DrivenVehicle();
}

Object* GameplayContext::GetSubjectTransform() const {
    if (const Zelk_CarController* vehicle = DrivenVehicle())
        return &vehicle->Owner();
    return _player ? &_player->Owner() : nullptr;
}

Object* GameplayContext::ResolveQuestTarget(std::string_view targetId) {
    if (IsBlank(targetId))
        return nullptr;
    // A miss rescans the scene, so targets created since the last scan are found; an unknown id
    // costs one scan per call.
    if (!FindKnownTarget(targetId))
        CollectQuestTargets();
    const Quests::QuestTarget* target = FindKnownTarget(targetId);
    return target ? &target->MarkerTransform() : nullptr;
}

Quests::QuestTarget* GameplayContext::FindKnownTarget(std::string_view targetId) const {
    const auto found = _questTargetsById.find(targetId);
    return found == _questTargetsById.end() ? nullptr : found->second.Get();
}

void GameplayContext::CollectQuestTargets() {
    _questTargetsById.clear();
    for (Quests::QuestTarget* target : Scene::FindAll<Quests::QuestTarget>()) {
        // try_emplace keeps the first target when two share an id.
        if (!IsBlank(target->Id))
            _questTargetsById.try_emplace(target->Id, target);
    }
}

}  // namespace Tavrin::Game
