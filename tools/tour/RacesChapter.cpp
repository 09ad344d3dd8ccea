/*
 * Takes the car out of the garage, sets it before the first race's marker, rolls it in, and races
 * the course to its end with pictures on the way. Progress is read from the gameplay manager, and
 * the grid stage returns only once the race has started, which the second stage needs to get the
 * current race.
 */
#include "autoplay/Driver.h"
#include "autoplay/Mechanic.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race_Finisher.h"
#include "tour/Tour.h"
#include "vehicle/core/Zelk.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

using namespace engine;
using autoplay::Driver;
using autoplay::Mechanic;

namespace {

Pelto_GameplayManager& Controller() {
    return *Pelto_GameplayManager::Instance();
}

Object& Car() {
    return Mechanic::Car().Owner();
}

/// Rolls up to the first race's marker and waits on the grid through the countdown.
void OntoTheGrid(tour::Tourist& player, Mechanic& mechanic) {
    const Object& marker = *Scene::FindObject("First Race", Inactive::Include);
    // Height is left out so that the car is set down level, whatever the marker's height.
    const Vec3 towards =
        Normalized(Vec3(marker.Position().x - Car().Position().x, 0, marker.Position().z - Car().Position().z));
    // Sets the car 8 units short of the marker on its own side, raised by half a unit. From a car
    // at (0, 0, 0) and a marker at (30, 0, 40), towards is (0.6, 0, 0.8) and the car lands at
    // (25.2, 0.5, 33.6).
    Zelk::Transport(Mechanic::Car().Controller.Get(), marker.Position() - towards * 8.f + Axis::Up * 0.5f,
                    LookRotation(towards));
    player.Wait(1);
    player.Photograph("marker");
    // Ten is more than the 8 left above, so the car rolls into the marker.
    mechanic.DriveAhead(10);
    player.Await("the countdown", [] { return Controller().gameState == Pelto_GameStates::GameState::Countdown; });
    player.Wait(1);
    player.Photograph("grid");
    player.Await("the start", [] { return Controller().gameState == Pelto_GameStates::GameState::Started; });
}

/// Races the whole course as a decent driver would, photographing it on the way, at the arch and on the result.
void RaceToTheFinish(tour::Tourist& player) {
    const Pelto_MissionObjective_Race& race = *Controller().CurrentRace();
    const Zelk_AIWaypointsContainer& path = *race.waypointPath;
    // The arch stands over the path's last waypoint, and shows once the racers are close.
    const Vec3 arch = path.waypoints.back()->Owner().Position();
    Driver driver(player);
    // Drives one leg of the course. The end of the mission stops any leg, whatever its own
    // condition says, and the limit of 300 seconds counts for each leg by itself.
    const auto drive = [&](const std::function<bool()>& until) {
        driver.Follow(path, {.pace = autoplay::RacingPace,
                             .until = [&] { return !Controller().OnMission() || until(); },
                             .seconds = 300});
    };
    // Sums the way between checks, not the straight line from the start, so bends count in full:
    // steps of 3 and 4 make 7.
    float covered = 0;
    Vec3 last = Car().Position();
    drive([&] {
        covered += Distance(Car().Position(), last);
        last = Car().Position();
        return covered > 250;
    });
    player.Photograph("racing");
    drive([&] { return Distance(Car().Position(), arch) < 70; });
    player.Photograph("finish-arch");
    // This condition is never met, so the leg runs on until the mission ends or Follow stops by
    // itself.
    drive([] { return false; });
    player.Await("the finish", [] { return !Controller().OnMission(); }, 20);
    player.Wait(1.5f);
    player.Photograph("finish");
}

const tour::Chapter Races("races", [](tour::Tourist& player) {
    Mechanic mechanic(player);
    tour::DriveOutOfTheGarage(player, 25);
    player.Photograph("in-car-buttons");
    OntoTheGrid(player, mechanic);
    RaceToTheFinish(player);
});

}  // namespace
