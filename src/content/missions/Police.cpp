/*
 * Sets up the police cars and the repair station under a scene's root. AddPolice makes one car for
 * each entry of Posts, as children of a shared registry object, and then adds the manager to that
 * object. The posts pick their roads by index, so a change to the order of Town::Roads() moves the
 * cars elsewhere.
 */
#include "content/missions/Police.h"

#include "content/missions/MarkerBeacon.h"
#include "content/screens/kit/Theme.h"
#include "content/town/Places.h"
#include "content/vehicles/ComputerCar.h"
#include "driving_modes/missions/Pelto_AI_Cop.h"
#include "driving_modes/missions/Pelto_CopsManager.h"
#include "driving_modes/missions/Pelto_RepairStation.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle_control/ai/Zelk_AI.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

constexpr float Kerbside = 6.2f;  ///< metres right of the centre line, clear of the lane

/// Where each waits: by the long straight of Lower Avenue, north of the workshop, and on Park Street.
const std::array<Pose, 2> Posts{Town::Roads()[8].PoseAt(150, Kerbside), Town::Roads()[2].PoseAt(60, Kerbside)};

// Builds the car first, so that its driver and controller exist when the chase behaviour is chosen
// and the cop component is set up. The pose comes last and carries the finished car to its post.
void AddCop(Object& registry, Pose post, int number, bool night) {
    Object& root = registry.AddChild("Police Car " + ToText(number));
    const ComputerCar built =
        BuildComputerCar(root, {.kind = Models::CarKind::Police,
                                .topSpeed = 90,
                                .driverFigures = {"vehicles/computer_driver.json", "vehicles/police_driver.json"},
                                .levelOfDetail = false,
                                .headlights = night});
    built.driver.behaviour = Zelk_AI::BehaviourType::ChaseTarget;
    auto& cop = root.Add<Pelto_AI_Cop>();
    cop.SetUp();
    root.SetPose(post.position, post.rotation);
}

void AddRepairStation(Object& root) {
    Object& station = root.AddChild("Repair Station");
    // The beacon's radius stays at its default of 4 m, which makes the trigger on the station's
    // own object 3 m in radius.
    station.Add<Pelto_RepairStation>().UI = BuildBeacon(station, {.at = Town::Places::RepairStation(),
                                                                  .icon = "wrench",
                                                                  .title = "repair_station",
                                                                  .color = Kit::Palette::Pine});
}

}  // namespace

void AddPolice(Object& root, bool night) {
    Object& registry = root.AddChild("Police");
    for (int i = 0; i < std::ssize(Posts); ++i)
        AddCop(registry, Posts[std::size_t(i)], i + 1, night);
    registry.Add<Pelto_CopsManager>();
    AddRepairStation(root);
}

}  // namespace Tavrin::Content
