/*
 * Builds drive-through service bays: an object at the given pose with a trigger box as its child,
 * and the service component on that child. The plain bays end there. The stations call them with
 * the default size, then hang a canopy model and a lamp on the same bay object and return it, so
 * the trigger is found under the same name in both.
 */
#include "content/vehicles/Stations.h"

#include "content/models/Lettering.h"
#include "content/models/Model.h"
#include "engine/geometry/Shapes.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Light.h"
#include "vehicle/triggers/Zelk_Triggers.h"

using namespace engine;
using namespace engine::Shapes;
namespace Palette = Tavrin::Models::Palette;

namespace Tavrin::Content {
namespace {

constexpr float FuelPerSecond = 8;  ///< litres

template <class Service>
Object& AddBay(Object& parent, std::string name, Pose pose, Vec3 size) {
    Object& bay = parent.AddChild(std::move(name), pose.position, pose.rotation);
    // Raised by half its height, because the box is centred on its object: 3 m high, it is centred
    // at 1.5 m and stands on the ground.
    Object& volume = bay.AddChild("Trigger", {0, size.y / 2, 0});
    AddBoxCollider(volume, size).SetTrigger(true);
    volume.Add<Service>();
    return bay;
}

/// Four posts, a roof with a lamp under it, a sign on the roof's front and a painted bay.
void AddCanopy(Object& bay, std::string_view sign, engine::Surface colour) {
    constexpr Vec3 Roof{9, 0.4f, 8};
    constexpr float Height = 4.6f;
    Shape canopy = Box(Roof, 0.05f).Paint(colour).Move(0, Height, 0);
    canopy +=
        Cone(0.12f, 0.12f, Height, 6).Paint(Palette::Steel).Move(Roof.x / 2 - 0.4f, 0, Roof.z / 2 - 0.4f).MirrorCopyX();
    canopy += Cone(0.12f, 0.12f, Height, 6)
                  .Paint(Palette::Steel)
                  .Move(Roof.x / 2 - 0.4f, 0, -Roof.z / 2 + 0.4f)
                  .MirrorCopyX();
    // Lifted 15 mm so that the paint does not flicker against the ground.
    canopy += Card({5, 8}).Turn(90, 0, 0).Paint(colour).Move(0, 0.015f, 0);
    // The front is the -z side: the roof's face is at -4 m and the letters at -4.03 m, just clear
    // of it.
    canopy += Models::Lettering(sign, 0.55f).Paint(Palette::White).Move(0, Height, -Roof.z / 2 - 0.03f);
    Models::AddModel(bay, "Canopy", canopy);
    auto& lamp = bay.AddChild("Lamp", {0, Height - 0.4f, 0}, Euler(90, 0, 0)).Add<Light>();
    lamp.kind = LightKind::Spot;
    lamp.range = 9;
    lamp.spotAngle = 110;
    lamp.intensity = 1.6f;
}

}  // namespace

Object& AddFuelBay(Object& parent, Pose pose, Vec3 size) {
    Object& bay = AddBay<Zelk_GasStation>(parent, "Fuel Bay", pose, size);
    // The service is on the child, not on the bay, so this lookup depends on the name that AddBay
    // gives.
    bay.Descendant("Trigger").Require<Zelk_GasStation>().refillSpeed = FuelPerSecond;
    return bay;
}

Object& AddRepairBay(Object& parent, Pose pose, Vec3 size) {
    return AddBay<Zelk_RepairStation>(parent, "Repair Bay", pose, size);
}

Object& AddFuelStation(Object& parent, Pose pose) {
    Object& bay = AddFuelBay(parent, pose);
    AddCanopy(bay, "FUEL", Palette::Orange);
    return bay;
}

Object& AddRepairStation(Object& parent, Pose pose) {
    Object& bay = AddRepairBay(parent, pose);
    AddCanopy(bay, "REPAIR", Palette::Blue);
    return bay;
}

}  // namespace Tavrin::Content
