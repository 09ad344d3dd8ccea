/*
 * Builds the scene that the driving tests share and the helpers that move cars and start missions
 * in it. The constructor registers resources, settings, localization and an emptied storage, then
 * loads the scene, registers the player's car and runs five frames. BuildScene goes from floor and
 * car to controller and HUD, and makes the missions before the markers that refer to them. CarryTo
 * is a chain of Put calls, while Begin goes straight to the controller and leaves the car where it
 * is.
 */
#include "driving_modes/MissionTest.h"

#include "content/missions/DrivingSettings.h"
#include "content/screens/driving/MissionHud.h"
#include "content/vehicles/SaloonVehicle.h"
#include "content/vehicles/VehicleResources.h"
#include "driving_modes/missions/Pelto_FinisherArchReveal.h"
#include "driving_modes/missions/Pelto_MarkerManager.h"
#include "driving_modes/missions/Pelto_MissionObjectiveManager.h"
#include "driving_modes/missions/Pelto_MissionObjective_Free.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race_Finisher.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race_Vehicle.h"
#include "driving_modes/missions/Pelto_MissionPlaces.h"
#include "driving_modes/ui/Pelto_UI_Informer.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Container.h"
#include "engine/scene/Resources.h"
#include "engine/storage/AssetFiles.h"
#include "engine/ui/Label.h"
#include "foundation/context/RuntimeServices.h"
#include "foundation/localization/LocalizationService.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "vehicle/core/Zelk.h"
#include "vehicle_control/ai/Zelk_AI.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

using namespace engine;
using namespace Tavrin;

namespace {

// Returns the whole built vehicle, so that a caller can take its car or, as AddRace does, attach a
// driver to it.
Content::BuiltVehicle AddCar(Object& root) {
    Content::VehicleDescription description = Content::SaloonDescription();
    description.dressWheel = nullptr;
    return Content::BuildVehicle(root, description);
}

// The trigger reaches 2 m to each side. The markers stand at z 50 and 100 and the car starts at z
// 0, so nothing is entered until a test asks for it.
Pelto_Marker& AddMarker(Object& markers, std::string name, Vec3 position, APelto_Mission& mission) {
    Object& object = markers.AddChild(std::move(name), position);
    AddBoxTrigger(object, {4, 4, 4});
    auto& marker = object.Add<Pelto_Marker>();
    marker.connectedMission = mission;
    return marker;
}

}  // namespace

MissionTest::MissionTest() {
    Content::RegisterVehicleResources();
    Content::RegisterDrivingSettings();
    Resources::Register<std::string>("Localization/l10n", [] {
        return std::make_shared<std::string>(AssetFiles::ReadText("Localization/l10n.json"));
    });
    Container::Project().Bind<Localization::LocalizationService>();
    auto storage = std::make_shared<Services::StorageService>();
    storage->Init({.ID = "Car"});
    // Adding the balance with its sign turned brings the purse to zero, whatever amount Init came
    // up with.
    storage->AddMoney(-storage->GetMoney());
    Services::RuntimeServices::SetStorage(storage);
    // Subscribed before the scene loads, so published holds the events from then on, in the order
    // in which they came.
    Quests::QuestEventBus::Published.Add(
        [this](const Quests::QuestEvent& event) { published.push_back(event.Name + " " + event.Id); });

    LoadScene("Missions", [this] { BuildScene(); });
    // Has to follow LoadScene, since car is empty until BuildScene has run.
    Zelk::RegisterPlayerVehicle(*car);
    RunFrames(5);
}

void MissionTest::BuildScene() {
    Object& root = Object::Create("Scene");
    // The slab is 1 thick and centred at -0.5, so its top lies at y 0 and a car placed at height 0
    // stands on it. It reaches to z 1500, well past the finish.
    AddBoxCollider(root.AddChild("Floor"), {1000, 1, 3000}, {0, -0.5f, 0});
    car = AddCar(root.AddChild("Car", {-100, 0, 0})).car;
    player = car->Owner().Add<Pelto_Player>();

    controller = root.Add<Pelto_GameplayManager>();
    // Both are off, so the car built above remains the player until a test calls SpawnPlayer, and
    // no mission runs before a test starts one.
    controller->spawnPlayerOnStart = controller->startMissionOnStart = false;
    controller->spawnPoint = root.AddChild("Spawn Point", {-200, 0, 0}).Add<Pelto_SpawnPoint>();
    hud = Content::AddMissionHud();

    Object& missions = root.AddChild("Missions").Add<Pelto_MissionObjectiveManager>().Owner();
    Object& errandObject = missions.AddChild("Errand");
    // Switched off before the mission is added, so the component arrives on an inactive object.
    errandObject.SetActive(false);
    errand = errandObject.Add<Pelto_MissionObjective_Free>();
    AddRace(missions);

    Object& markers = root.AddChild("Markers").Add<Pelto_MarkerManager>().Owner();
    errandMarker = AddMarker(markers, "Errand", {-100, 0, 50}, *errand);
    raceMarker = AddMarker(markers, "Race", {-100, 0, 100}, *race);
}

void MissionTest::AddRace(Object& missions) {
    race = missions.Require<Pelto_MissionObjectiveManager>().CreateNewMissionObjective<Pelto_MissionObjective_Race>();
    race->transportToThisLocation = missions.AddChild("Start").Add<Pelto_MissionObjectivePosition>();
    race->waypointPath = missions.AddChild("Path").Add<Zelk_AIWaypointsContainer>();
    // The last waypoint is number 119 at z 1190, so the path runs on 40 m past the finish at 1150
    // and a racer still has a point ahead as it crosses. Raising FinishZ calls for more Waypoints.
    for (int index = 0; index < Waypoints; ++index)
        race->waypointPath->AddWaypoint("Waypoint", {0, 0.5f, 10 * index});

    for (const float x : {4.f, 8.f}) {
        Object& racer = race->Owner().AddChild("Racer", {x, 0, 0});
        AddCar(racer).AddAddon<Zelk_AI>("Driver");
        racer.Add<Pelto_MissionObjective_Race_Vehicle>();
    }

    Object& finish = race->Owner().AddChild("Finish", {0, 0, FinishZ});
    // 40 wide, so cars that cross side by side are caught, and 10 deep, which is less than one
    // full stride of CarryTo.
    AddBoxTrigger(finish, {40, 10, 10});
    AddRenderer(finish, nullptr, MakeMaterial());
    race->finisher = finish.Add<Pelto_MissionObjective_Race_Finisher>();
    finish.Add<Pelto_FinisherArchReveal>();
}

void MissionTest::Put(Zelk_CarController& vehicle, Vec3 position) {
    Zelk::Transport(&vehicle, position, {});
    // Gives physics and the scene's objects a few frames to notice the new place, such as a
    // trigger that the car now stands in.
    RunFrames(3);
}

// A stride is at most 20 and the last one is cut to end exactly on z: from 0 to 50 the stops are
// 20, 40 and 50. A car already at or past z is not moved.
void MissionTest::CarryTo(Zelk_CarController& vehicle, float z) {
    for (Vec3 place = Flat(vehicle.Owner().Position()); place.z < z;) {
        place.z = Min(place.z + 20, z);
        Put(vehicle, place);
    }
}

void MissionTest::Begin(Pelto_Marker& marker) {
    controller->EnteredMarker(marker);
    // A failed assertion here leaves Begin but not the test that called it, which goes on with its
    // next line.
    ASSERT_TRUE(RunUntil([&] { return controller->gameState == Pelto_GameStates::GameState::Started; }));
    // One more frame lets the arrow, the HUD and the rest react to the start.
    RunFrames();
}

// Takes 0 or 1, as AddRace makes two racers.
Zelk_CarController& MissionTest::Racer(int index) {
    return *race->racers.at(index)->CarController();
}

// Reads the text last written to the informer, whether or not it is still on display.
std::string MissionTest::Toast() {
    return Pelto_UI_Informer::Instance()->infoText->Text();
}
