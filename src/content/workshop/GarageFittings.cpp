/*
 * Fills the garage building with its working parts: a heated zone with a camera, a powered roller
 * door, and the car's loose details laid out on bench, shelves and floor. The three functions are
 * independent of one another. Where a detail lies is worked out from a fixed table, the spot it
 * names and the detail's own lying height and angle.
 */
#include "content/workshop/GarageFittings.h"

#include "content/town/GarageLayout.h"
#include "content/workshop/SaloonDetails.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "workshop/car/CinematicWarmZoneCameraController.h"
#include "workshop/car/WarmZone.h"
#include "workshop/player/GarageRollerDoor.h"

using namespace engine;
using namespace Tavrin::Town::GarageLayout;

namespace Tavrin::Content {
namespace {

struct Keeping {
    const char* id;
    Spot spot;
    float turn = 0;     ///< degrees
    float toRight = 0;  ///< metres, for one who faces the spot
};

// Each id must be one that both DetailNamed and LooseDetailTemplate know. Details may share a spot
// if toRight parts them: the tail lights, at -0.15 and 0.15, lie 0.3 apart.
constexpr Keeping Keepings[] = {
    {"Cylinder Head", BenchSpots[0], 80},
    {"Carburettor", BenchSpots[1], 30},
    {"Air Filter", BenchSpots[2], 160},
    {"Distributor", BenchSpots[3], -20},
    {"Radiator Hose", BenchSpots[4], 70},
    {"Battery", BenchSpots[5], 10},
    {"Front Left Wheel", FloorSpots[0]},
    {"Rear Left Wheel", FloorSpots[1]},
    {"Front Right Wheel", FloorSpots[2]},
    {"Rear Right Wheel", FloorSpots[3]},
    {"Engine Block", FloorSpots[4], 60},
    {"Radiator", FloorSpots[5], 80},
    {"Driver Seat", FloorSpots[6], 180},
    {"Passenger Seat", FloorSpots[7], 180},
    {"Steering Wheel", ShelfSpots[0]},
    {"Left Headlight", ShelfSpots[1], 180},
    {"Right Headlight", ShelfSpots[2], 180},
    {"Left Tail Light", ShelfSpots[3], 90, -0.15f},
    {"Right Tail Light", ShelfSpots[3], 90, 0.15f},
    {"Front Bumper", ShelfSpots[4], 180, -0.45f},
    {"Rear Bumper", ShelfSpots[6], 0, -0.45f},
    {"Hood", LargeFloorSpots[0], 175},
    {"Driver Door", LargeFloorSpots[1]},
    {"Passenger Door", LargeFloorSpots[2]},
    {"Rear Left Door", LargeFloorSpots[3]},
    {"Rear Right Door", LargeFloorSpots[4]},
    {"Trunk Lid", LargeFloorSpots[5]},
    {"Rear Seat", LargeFloorSpots[6], 180},
    {"Exhaust", LargeFloorSpots[7], 90, 0.6f},
};

}  // namespace

void AddGarageHeating(const Town::Garage& garage) {
    Object& zone = garage.root.AddChild("Warm Zone");
    zone.SetLayer(Layers::IgnoreRaycast);
    AddBoxTrigger(zone, WarmZone.Size(), WarmZone.Center());
    zone.Add<Car::WarmZone>();
    // The right side of an assignment runs first, so the mount exists before the controller is
    // added.
    zone.Add<Cameras::CinematicWarmZoneCameraController>()._directorMount =
        zone.AddChild("Director Mount", DirectorMount);
}

void AddRollerDrive(const Town::RollerDoor& door) {
    auto& drive = door.root.Add<Game::GarageRollerDoor>();
    // The flag has to agree with how the door is built, as the offsets below describe its open
    // state.
    drive.isDoorOpen = true;
    drive._doorRenderer = door.leaf;
    drive._openUvOffsetDelta = Town::RollerDoor::OpenUvOffset;
    drive._drum = door.drum;
    drive._entranceBlocker = door.blocker;
    drive._entranceOpenLocalOffset = Town::RollerDoor::OpenBlockerOffset;
    drive._disableEntranceColliderWhenFullyOpen = true;
}

std::vector<Ref<Car::DetachedDetailView>> LayOutDetails(Object& container) {
    std::vector<Ref<Car::DetachedDetailView>> details;
    for (const auto& [id, spot, turn, toRight] : Keepings) {
        const Models::Saloon::Detail& detail = Models::Saloon::DetailNamed(id);
        // The sideways shift follows the spot's yaw and not the detail's turn, so changing a turn
        // spins the detail where it lies. The height is unaffected, as yaw is about the vertical.
        const Vec3 place = spot.position + Euler(0, spot.yaw, 0) * Vec3(toRight, detail.LyingHeight(), 0);
        // Read from right to left: the detail is first laid down, then turned about the vertical.
        // The other way round, the turn would change which way it tips.
        const Quat rotation = Euler(0, spot.yaw + turn, 0) * Euler(detail.lyingAngle);
        details.emplace_back(Instantiate(LooseDetailTemplate(id), place, rotation, &container));
    }
    // In the table's order, one entry for each row.
    return details;
}

}  // namespace Tavrin::Content
