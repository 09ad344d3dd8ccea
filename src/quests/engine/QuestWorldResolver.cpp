/*
 * Finds the scene objects that quests refer to: the subject, cars, trunk, details and named
 * targets. The object lookups ask the gameplay context first and search the scene when there is no
 * context or it leads to nothing. A lookup that finds nothing returns null, which callers have to
 * check.
 */
#include "quests/engine/QuestWorldResolver.h"

#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Markers.h"
#include "foundation/context/RuntimeServices.h"
#include "quests/engine/QuestTarget.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "workshop/assembly/CarTrunk.h"
#include "workshop/assembly/DetachedDetailView.h"
#include "workshop/assembly/InstalledDetail.h"
#include "workshop/car/CarView.h"
#include "workshop/player/PlayerView.h"

using namespace engine;

namespace Tavrin::Quests::QuestWorldResolver {
namespace {

Game::IGameplayContext* Context() {
    return Services::RuntimeServices::Gameplay();
}

Zelk_CarController* ActivePlayerVehicle() {
    const Zelk_SceneManager* manager = Zelk_SceneManager::Existing();
    return manager ? manager->activePlayerVehicle.Get() : nullptr;
}

template <class View>
Object* PointOf(const View& view) {
    return view.VisualCenter ? view.VisualCenter.Get() : &view.Owner();
}

template <class View>
Object* ResolveDetail(std::string_view detailId) {
    if (IsBlank(detailId))
        return nullptr;
    const Game::IGameplayContext* context = Context();
    // The active car is searched first, inactive children included, so that its detail wins over
    // one with the same id elsewhere in the scene.
    if (const Car::CarView* car = context ? context->ActiveCar() : nullptr) {
        // A static in a template is separate for each View, so detached and installed details do
        // not share one kept search.
        static Scene::KeptSearch<View> views;
        for (const View* view : views.InChildren(car->Owner(), Inactive::Include)) {
            if (view->ID == detailId)
                return PointOf(*view);
        }
    }
    // A quest asks this every frame. The scene's list of views is kept until the scene changes, and the oldest view
    // that matches comes first in it, as with a search that stops at the first match.
    for (const View* view : Scene::FindAll<View>()) {
        if (view->ID == detailId)
            return PointOf(*view);
    }
    return nullptr;
}

}  // namespace

// The order matters, since the first source that answers wins. The camera is the last resort and
// gives distance checks a position even in a scene without player or vehicle.
Object* GetSubjectTransform() {
    if (const Game::IGameplayContext* context = Context()) {
        if (Object* subject = context->GetSubjectTransform())
            return subject;
    }
    if (const ui::MarkerSystem* markers = ui::MarkerSystem::Instance(); markers && markers->player)
        return markers->player.Get();
    if (Zelk_CarController* vehicle = ActivePlayerVehicle())
        return &vehicle->Owner();
    if (const Characters::PlayerView* player = Scene::Find<Characters::PlayerView>())
        return &player->Owner();
    if (const Camera* camera = Camera::Main())
        return &camera->Owner();
    return nullptr;
}

bool IsInCar() {
    // A context that says no ends the question; the active vehicle is consulted only without a
    // context.
    if (const Game::IGameplayContext* context = Context())
        return context->IsInCar();
    return ActivePlayerVehicle() != nullptr;
}

Object* ResolveQuestTarget(std::string_view targetId) {
    if (IsBlank(targetId))
        return nullptr;
    if (Game::IGameplayContext* context = Context()) {
        if (Object* target = context->ResolveQuestTarget(targetId))
            return target;
    }
    // Ids are compared exactly, case included, and the first of several targets with the same id
    // is used.
    for (const QuestTarget* target : Scene::FindAll<QuestTarget>()) {
        if (target->Id == targetId)
            return &target->MarkerTransform();
    }
    return nullptr;
}

Object* ResolveDetachedDetail(std::string_view detailId) {
    return ResolveDetail<Car::DetachedDetailView>(detailId);
}

Object* ResolveInstalledDetail(std::string_view detailId) {
    return ResolveDetail<Car::InstalledDetail>(detailId);
}

Object* ResolveCurrentCarTrunk() {
    if (const Game::IGameplayContext* context = Context()) {
        if (Object* trunk = context->ActiveCarTrunk())
            return trunk;
    }
    const Car::CarTrunk* trunk = Scene::Find<Car::CarTrunk>();
    return trunk ? &trunk->Owner() : nullptr;
}

Object* ResolveNearestCar() {
    if (const Game::IGameplayContext* context = Context()) {
        // The active car wins here even if another stands nearer.
        if (const Car::CarView* car = context->ActiveCar())
            return &car->Owner();
    }
    const std::vector<Car::CarView*> cars = Scene::FindAll<Car::CarView>();
    if (cars.empty())
        return nullptr;
    // With one car there is nothing to compare, so the subject search is skipped; without a
    // subject the first car in the list is returned.
    const Object* subject = cars.size() > 1 ? GetSubjectTransform() : nullptr;
    if (!subject)
        return &cars.front()->Owner();
    Object* nearest = nullptr;
    float nearestDistance = 0;
    for (const Car::CarView* car : cars) {
        const float distance = Distance(car->Owner().Position(), subject->Position());
        // The distance kept so far means nothing until a car has been chosen, hence the first
        // test. The strict comparison keeps the earlier car on a tie: distances 12, 7 and 7 give
        // the second car.
        if (!nearest || distance < nearestDistance) {
            nearest = &car->Owner();
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace Tavrin::Quests::QuestWorldResolver
