/*
 * Puts together the driving side of a scene under one root object. The controller and its spawn
 * point come first, then the missions and their markers through a shared board, then the police,
 * and last the HUD, which the minimap needs. The hour reaches the controller as day or not day,
 * and the board and the police as night or not night.
 */
#include "content/missions/DrivingModes.h"

#include "content/missions/Errands.h"
#include "content/missions/Guidance.h"
#include "content/missions/MissionBoard.h"
#include "content/missions/Police.h"
#include "content/missions/Races.h"
#include "content/screens/driving/MissionHud.h"
#include "content/screens/kit/Theme.h"
#include "content/sounds/Music.h"
#include "content/town/Places.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_SceneManager.h"
#include "driving_modes/missions/Pelto_Marker_Garage.h"
#include "driving_modes/missions/Pelto_MissionPlaces.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

Pelto_SpawnPoint& AddSpawnPoint(Object& root, PlayerCar car) {
    // Lifts the spawn point 0.3 above the chosen pose, so that a car put there comes down onto the
    // ground instead of starting in it.
    constexpr Vec3 Drop{0, 0.3f, 0};
    const Pose pose = car == PlayerCar::Workshop ? Town::Places::WorkshopYard() : Town::Places::FreeDriveStart();
    return root.AddChild("Pelto_SpawnPoint", pose.position + Drop, pose.rotation).Add<Pelto_SpawnPoint>();
}

Pelto_GameplayManager& AddController(Object& root, PlayerCar car, Town::Hour hour) {
    auto& controller = root.AddChild("Pelto_GameplayManager").Add<Pelto_GameplayManager>();
    // Only the showroom's car is spawned here; the workshop's is already in the scene, and
    // spawning would add a second one.
    controller.spawnPlayerOnStart = car == PlayerCar::Showroom;
    controller.startMissionOnStart = car == PlayerCar::Showroom;
    controller.isDay = hour != Town::Hour::Night;
    controller.spawnPoint = AddSpawnPoint(root, car);
    return controller;
}

/// Hides the showroom's ring and sign while a mission runs, as the missions' own markers are hidden then: in a race its
/// sign only stands in the way of the road and the course's markers. The trigger stays.
class HidesOnMissions : public Component {
public:
    FIELDS(HidesOnMissions)

private:
    void OnFrame() override {
        const Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance();
        // No controller counts as no mission, which leaves the marker showing.
        const bool shown = !controller || !controller->OnMission();
        if (shown == _shown)
            return;
        _shown = shown;
        // Only the children are switched. The owner stays active, so this component goes on
        // running and can show them again afterwards.
        for (Object* look : Owner().Children())
            look->SetActive(shown);
    }

    // Matches children that start out active, so a mission already running at the first frame
    // still hides them.
    bool _shown = true;
};

void AddShowroomMarker(Object& root) {
    Object& object = root.AddChild("Showroom Marker");
    object.Add<Pelto_Marker_Garage>().UI = BuildBeacon(
        object,
        {.at = Town::Places::ShowroomMarker(), .icon = "car", .title = "marker_showroom", .color = Kit::Palette::Ice});
    object.Add<HidesOnMissions>();
}

}  // namespace

Pelto_GameplayManager& AddDrivingModes(PlayerCar car, Town::Hour hour) {
    Object& root = Object::Create("Driving Modes");
    root.Add<Pelto_SceneManager>();
    Pelto_GameplayManager& controller = AddController(root, car, hour);

    const bool night = hour == Town::Hour::Night;
    // The board lasts only until this function returns, so nothing that receives it may keep a
    // reference to it.
    const MissionBoard board(root, night);
    AddRaces(board);
    AddErrands(board);
    AddShowroomMarker(root);
    AddPolice(root, night);

    Pelto_UI_Manager& hud = AddMissionHud();
    AddMinimap(root, hud);
    AddSoundtrack();
    return controller;
}

}  // namespace Tavrin::Content
