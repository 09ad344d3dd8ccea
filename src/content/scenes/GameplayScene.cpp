/*
 * Assembles the main scene at dusk, each step feeding the next: the town yields the garage, the
 * workshop is built from it, and the quests and traffic draw on the workshop. That chain fixes the
 * order of those calls.
 */
#include "content/scenes/GameplayScene.h"

#include "content/missions/DrivingModes.h"
#include "content/quests/Quests.h"
#include "content/screens/WindowCanvas.h"
#include "content/screens/driving/CarButtons.h"
#include "content/town/Town.h"
#include "content/town/Traffic.h"
#include "content/workshop/Workshop.h"
#include "engine/render/Camera.h"
#include "vehicle/core/Zelk_SceneManager.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

constexpr int WindowOrder = 50;

/// The player takes the car over by getting in, not by its appearing, and sees its controls only then.
void AddVehicleManager() {
    auto& manager = Object::Create("Zelk_SceneManager").Add<Zelk_SceneManager>();
    manager.registerLastVehicleAsPlayer = false;
    manager.disableUIWhenNoPlayerVehicle = true;
}

}  // namespace

void BuildGameplayScene() {
    AddVehicleManager();
    const Town::Garage garage = Town::AddTown(Town::Hour::Dusk);
    const Workshop workshop = AddWorkshop(garage);
    AddQuests(workshop);
    AddDrivingModes(PlayerCar::Workshop, Town::Hour::Dusk);
    // The camera is looked up by name beneath the workshop's car, so renaming that child breaks
    // this line; inactive cameras count as well.
    Town::AddTraffic(workshop.car.Owner().Descendant("Chase Camera").GetInChildren<Camera>(Inactive::Include),
                     Town::Hour::Dusk);
    AddCarButtons();
    AddWindowCanvas(WindowOrder);
}

}  // namespace Tavrin::Content
