#include "content/workshop/SaloonSlots.h"

#include "content/GameLayers.h"
#include "content/sounds/WorkshopSounds.h"
#include "content/workshop/MainCamera.h"
#include "content/workshop/SaloonDetails.h"
#include "content/workshop/TownSolids.h"
#include "content/workshop/WheelCorner.h"
#include "engine/audio/AudioSource.h"
#include "engine/geometry/Shapes.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Enclosure.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"
#include "workshop/assembly/CarDoor.h"
#include "workshop/assembly/CarDoorPlayerDetector.h"
#include "workshop/assembly/InstalledWheel.h"
#include "workshop/assembly/ScrewView.h"

#include <algorithm>
#include <span>
#include <string_view>

using namespace engine;

namespace Tavrin::Content {
namespace {

namespace Saloon = Models::Saloon;
using Saloon::Detail;

constexpr float SwingSeconds = 0.45f;  ///< within the half second of getting out
constexpr float ScrewTravel = 0.012f;  ///< metres

Collider& TouchingOnly(Collider& collider, LayerMask layers) {
    collider.SetExcludedLayers(~layers);
    return collider;
}

/// A slot's collider stops the player and loose details, but never carries the car.
template <class Slot>
Slot& AddSlot(Object& parent, const Detail& detail, Vec3 parentPosition = {}) {
    Object& object = parent.AddChild(detail.id, detail.slot.position - parentPosition, detail.slot.rotation);
    object.SetLayer(GameLayers::Car);
    Models::Show(object, detail.model);
    Slot& slot = object.Add<Slot>();
    Identify(slot, detail);
    slot._effect = object.Add<Outline>();
    slot._colliders = {TouchingOnly(AddBoxCollider(object, detail.size),
                                    LayerMask::Of(GameLayers::Player) | LayerMask::Of(GameLayers::Detail))};
    return slot;
}

/// It turns in along x, towards the car's middle. `outwards` is the sign of x on its side.
Car::ScrewView& AddScrew(Object& hub, int index, Vec3 place, float outwards) {
    static const Models::Model head = Shapes::Cylinder(0.013f, 0.02f, 6).Turn(0, 0, 90).Paint(Models::Palette::Steel);
    Object& object = hub.AddChild("Screw", place + Vec3(outwards * ScrewTravel, 0, 0));
    object.SetLayer(GameLayers::Screw);
    auto& screw = object.Add<Car::ScrewView>();
    screw.Index = index;
    screw._body = Models::AddModel(object, "Head", head).Owner();
    screw._screwedPositionTransform = object.AddChild("Screwed", {-outwards * ScrewTravel, 0, 0}, Euler(170, 0, 0));
    screw._screwingSpeed = 0.6f;
    screw._effect = object.Add<Outline>();
    screw._collider = TouchingOnly(AddBoxCollider(object, Vec3(0.04f)), {});
    return screw;
}

Object& AddCloseUpCamera(Object& car, const Detail& detail, float outwards) {
    Object& object = car.AddChild(detail.id + " Close-Up", detail.slot.position + Vec3(outwards * 0.8f, 0, 0),
                                  Euler(12, -outwards * 90, 0));
    MakeMainCamera(object).fieldOfView = 45;
    object.SetActive(false);
    return object;
}

Object& AddStand(Object& car, Vec3 jackingPoint) {
    Object& stand = Models::AddModel(car, "Axle Stand", Saloon::Stand()).Owner();
    stand.SetLocalPosition(jackingPoint - Axis::Up * Saloon::StandHeight);
    AddBoxCollider(stand, {0.2f, Saloon::StandHeight, 0.5f}, Axis::Up * Saloon::StandHeight / 2.f);
    return stand;
}

Car::InstalledWheel& AddWheel(const BuiltVehicle& vehicle, const Detail& detail, std::size_t place) {
    Object& car = vehicle.car.Owner();
    const float outwards = Sign(detail.slot.position.x);
    auto& slot = AddSlot<Car::InstalledWheel>(car, detail);
    slot._wheelCollider = vehicle.wheels[place]->Owner().Require<WheelCollider>();
    slot.Camera = AddCloseUpCamera(car, detail, outwards);
    Object& screws = car.AddChild(detail.id + " Screws", detail.slot.position);
    for (const Vec3& screw : detail.screws)
        slot.Screws.emplace_back(AddScrew(screws, static_cast<int>(slot.Screws.size()), screw, outwards));

    auto& corner = car.Add<WheelCorner>();
    corner.slot = slot;
    corner.screws = screws;
    corner.wheel = vehicle.wheels[place];
    corner.stand = AddStand(car, Saloon::JackingPoints[place]);
    return slot;
}

/// A thin skin around a side door, with a stopper on each face.
Car::CarDoorPlayerDetector& AddPlayerDetector(Object& hinge, const Detail& detail) {
    constexpr float Reach = 0.1f;
    const float outwards = Sign(detail.slot.position.x);
    Object& zone =
        hinge.AddChild("Player Detector", detail.slot.position - detail.hinge->position, detail.slot.rotation);
    zone.SetLayer(GameLayers::TriggerForPlayer);
    const auto addStopper = [&](std::string name, float side) -> Collider& {
        Object& stopper = zone.AddChild(std::move(name), {side * detail.size.x / 2, 0, 0});
        return AddBoxCollider(stopper, {Reach / 2, detail.size.y, detail.size.z});
    };
    AddBoxTrigger(zone, detail.size + Vec3(2 * Reach, 0, 0));
    auto& detector = zone.Add<Car::CarDoorPlayerDetector>();
    detector._openDoorCollider = addStopper("Opening Stopper", outwards);
    detector._closeDoorCollider = addStopper("Closing Stopper", -outwards);
    zone.SetActive(false);
    return detector;
}

/// Beside the door, and well above the ground.
SphereCollider& AddRoomToOpen(Object& car, const Detail& detail) {
    const Vec3 door = detail.slot.position;
    auto& room =
        car.AddChild(detail.id + " Room", {door.x + Sign(door.x) * 0.55f, 0.95f, door.z - 0.3f}).Add<SphereCollider>();
    room.SetRadius(0.45f);
    room.SetEnabled(false);
    return room;
}

Car::CarDoor& AddDoor(Object& car, const Detail& detail) {
    Object& hinge = car.AddChild(detail.id + " Hinge", detail.hinge->position);
    auto& door = AddSlot<Car::CarDoor>(hinge, detail, detail.hinge->position);
    door._target = hinge;
    door._openedAngle = detail.hinge->openAngle;
    door._transitionSpeed = SwingSeconds;
    door._isOpenedWhenInstalled = false;
    // A missing lid's ghost stands up, so that it does not cover the slots beneath it.
    const bool isSideDoor = detail.hinge->openAngle.y != 0;
    door._isOpenedWhenUninstalled = !isSideDoor;
    if (isSideDoor) {
        door._carDoorPlayerDetector = AddPlayerDetector(hinge, detail);
        door._openedDoorCollider = AddRoomToOpen(car, detail);
        // Whoever got out into a wall would end up behind it.
        door._obstacleLayers = TownSolids;
    }
    door.AnimationCompleted.Author(AddWorkshopSound(hinge, WorkshopSound::Latch), &AudioSource::Play);
    return door;
}

/// An enclosure within the hull, closed by the details named, whose open underside lies no higher than the hull's
/// floor.
Enclosure& AddEnclosure(Object& car, std::span<const std::string_view> covers) {
    auto& enclosure = car.Add<Enclosure>();
    enclosure.walls = Saloon::Layout().hull.front();
    for (const Bounds& box : Saloon::Layout().hull)
        enclosure.walls.Include(box);
    enclosure.underside = enclosure.walls.min.y;
    for (const std::string_view id : covers) {
        const Detail& detail = Saloon::DetailNamed(id);
        enclosure.covers.push_back({car.Descendant(detail.id), Compose(detail.slot.position, detail.slot.rotation)});
    }
    return enclosure;
}

/// Leaves the renderer out along with what else the enclosure holds. Its open underside lies no higher than the
/// lowest of them.
void Enclose(Enclosure& enclosure, MeshRenderer& renderer) {
    enclosure.Enclose(renderer);
    const Bounds place = renderer.mesh->bounds.Transformed(glm::inverse(enclosure.Owner().WorldMatrix()) *
                                                           renderer.Owner().WorldMatrix());
    enclosure.underside = Min(enclosure.underside, place.min.y);
}

/// The shut hood, the headlights and the body wall the engine bay in on all sides but its underside, so that from
/// outside the car and above the bay's floor its details and its equipment are out of sight.
void EncloseEngineBay(Object& car) {
    const std::string_view covers[] = {Saloon::Ids::Hood, Saloon::Ids::Headlights[0], Saloon::Ids::Headlights[1]};
    Enclosure& bay = AddEnclosure(car, covers);
    Enclose(bay, car.Descendant(Saloon::BayEquipmentName).Require<MeshRenderer>());
    for (const Detail& detail : Saloon::Details()) {
        if (!detail.underHood)
            continue;
        bay.Enclose(car.Descendant(detail.id).Require<MeshRenderer>());
        bay.underside = Min(bay.underside, detail.slot.position.y - Length(detail.size) / 2);
    }
}

/// The shut trunk lid and the body close the trunk in the same way.
void EncloseTrunk(Object& car) {
    const std::string_view covers[] = {Saloon::Ids::TrunkLid};
    Enclose(AddEnclosure(car, covers), car.Descendant(Saloon::TrunkEquipmentName).Require<MeshRenderer>());
}

}  // namespace

std::vector<Ref<Car::InstalledDetail>> AddSaloonSlots(const BuiltVehicle& vehicle) {
    Object& car = vehicle.car.Owner();
    const auto& wheels = Saloon::Ids::Wheels;
    std::vector<Ref<Car::InstalledDetail>> slots;
    for (const Detail& detail : Saloon::Details()) {
        if (const auto wheel = std::ranges::find(wheels, detail.id); wheel != wheels.end())
            slots.emplace_back(AddWheel(vehicle, detail, wheel - wheels.begin()));
        else if (detail.hinge)
            slots.emplace_back(AddDoor(car, detail));
        else
            slots.emplace_back(AddSlot<Car::InstalledDetail>(car, detail));
    }
    EncloseEngineBay(car);
    EncloseTrunk(car);
    return slots;
}

}  // namespace Tavrin::Content
