#include "content/town/Garage.h"

#include "content/town/GarageLayout.h"
#include "content/town/Placing.h"
#include "content/town/ViewHeading.h"
#include "content/town/garage/Furnishing.h"
#include "content/town/garage/GarageBuilding.h"
#include "content/town/props/Signs.h"
#include "engine/render/Environment.h"
#include "foundation/visuals/RotateToCamera.h"

using namespace engine;
using namespace engine::Shapes;
using namespace Tavrin::Models;
using namespace Tavrin::Town::Props;

namespace Tavrin::Town {
namespace {

constexpr Vec3 FlueTop{4.37f, 6, -5.36f};
constexpr Vec3 Mast{0, 5.6f, 5.6f};

/// The name over the door, a lamp on each side of it, the flue, and the mast of the roof sign.
Shape Frontage() {
    constexpr Surface Slate = Coat(0x3d4a52);
    Shape front = NameBoard("GARAGE", 0.5f, Coat(0x24423c)).Move(0, 3.85f, 0);
    front += WallLantern().Move(3.1f, 2.75f, 0).MirrorCopyX();
    front.Place(At(0, 0, 6.3f, 180));
    front += Pole(FlueTop - Vec3(0, 2, 0), FlueTop, 0.11f, Slate, 8)
                 .Add(Cone(0.24f, 0, 0.16f, 8).Move(FlueTop).Paint(Slate));
    return front += Pole(Mast, Mast + Vec3(0, 0.8f, 0), 0.06f, Slate);
}

/// Shows its face to the player from anywhere, so that the way home is plain.
void AddRoofSign(Object& garage) {
    Object& heading = garage.AddChild("View heading");
    heading.Add<ViewHeading>();
    MeshRenderer& sign =
        AddModel(garage, "Roof sign", Roundel(Emblem::Spanner, 0.95f, 0xe07b2a), {Mast + Vec3(0, 1.7f, 0)});
    sign.Owner().Add<RotateToCamera>().mainCamera = &heading;
}

}  // namespace

Garage AddGarage() {
    Object& garage = Object::Create("Garage");
    garage.Add<Interior>([](Interior& room) {
        room.center = {0, 2.6f, 0};
        room.size = {10.4f, 5.6f, 12.4f};
        room.ceilingLight = Color::Hex(0x9a9088);
        room.floorLight = Color::Hex(0x857a72);
        room.contentsSeenFrom = GarageLayout::RoomSeenFrom;
    });
    AddGarageBuilding(garage);
    FurnishGarage(garage);
    AddStill(garage, "Frontage", Frontage());
    AddRoofSign(garage);
    AddSmoke(garage, FlueTop, 0.6f);
    return {garage, AddRollerDoor(garage)};
}

}  // namespace Tavrin::Town
