/*
 * Fills the garage with furniture wall by wall, then adds the floor paint and the lamps. A wall's
 * function makes a WallSide from that wall's pose and hands it shapes with their places; WallSide
 * merges them into one mesh of things and one of shadows, and Finish turns both into renderers.
 * Colliders, the fan and the mirror's glass go into the garage at once. The walls share no state
 * but the shadow material, so their order is free, while within a wall Finish has to come last.
 */
#include "content/town/garage/Furnishing.h"

#include "content/town/GarageLayout.h"
#include "content/town/Placing.h"
#include "content/town/garage/Furniture.h"
#include "content/town/garage/Hangings.h"
#include "content/town/props/Stores.h"
#include "engine/render/Mirror.h"
#include "foundation/visuals/ReflectionCamLimiter.h"
#include "foundation/visuals/Rotate.h"

using namespace engine;
using namespace engine::Shapes;
using namespace Tavrin::Models;
using namespace Tavrin::Town::GarageLayout;
using namespace Tavrin::Town::Props;

namespace Tavrin::Town {
namespace {

constexpr float SeenFrom = RoomSeenFrom;
constexpr float TieBeams = Room.max.y - 0.2f;

/// A dark patch with soft edges, lying on the floor.
Shape ContactShadow(Bounds thing) {
    constexpr float Blur = 0.16f;
    const auto across = [](float from, float to, float share) {
        // Maps the four grid lines of a 3 by 3 sheet, at share 0, 1/3, 2/3 and 1, to the rim and
        // the core of the patch. A thing from -0.3 to 0.3 gives -0.46, -0.22, 0.22 and 0.46. The
        // middle lines keep their order as long as the thing is wider than Blur.
        return std::array{from - Blur, from + Blur / 2, to - Blur / 2, to + Blur}[RoundToInt(share * 3)];
    };
    Shape shadow = Sheet(3, 3, [&](float u, float v) {
        return Vec3(across(thing.min.x, thing.max.x, u), 0.004f, across(thing.min.z, thing.max.z, v));
    });
    return shadow.Recolor([](const Shape::Vertex& vertex) {
        // The four middle vertices lie 0.24 from the sheet's centre and get the dark; those on the
        // rim lie more than 0.5 away and get alpha 0, so the patch fades across its outer cells.
        const bool inner = Length(vertex.uv - 0.5f) < 0.3f;
        return Color::Hex(0x140c08, inner ? 0.55f : 0);
    });
}

/// Furnishes one wall. Places along it are in metres to the right of its middle, for one who faces it.
class WallSide {
public:
    WallSide(Object& garage, Pose pose) : _garage(garage), _pose(pose) {}

    // `out` counts from the wall into the room, which is -z in the wall's own frame, hence the
    // sign.
    Pose PoseAt(float along, float height, float out = 0, float yaw = 0) const {
        return Within(_pose, At(along, height, -out, yaw));
    }

    void Hang(const Shape& thing, float along, float height, float out = 0) {
        _things.Add(thing, {along, height, -out});
    }

    /// Stands a thing on the floor, with its shadow but with no collider.
    void Set(Shape thing, float along, float out = 0, float yaw = 0) {
        // The shadow takes its size from the unturned thing and is then turned with it. Measured
        // after the turn, its box would grow with the yaw.
        _shadows += ContactShadow(thing.Extent()).Place(At(along, 0, -out, yaw));
        _things += thing.Place(At(along, 0, -out, yaw));
    }

    /// As Set, and nobody can walk through it.
    void Stand(const Shape& thing, float along, float out = 0, float yaw = 0) {
        Set(thing, along, out, yaw);
        Obstruct(thing.Extent(), along, out, yaw);
    }

    void Obstruct(Bounds box, float along, float out = 0, float yaw = 0) {
        AddSolid(_garage, box, PoseAt(along, 0, out, yaw));
    }

    // Place moves the gathered shapes themselves, so this runs once for a wall, after the last
    // Hang, Set or Stand.
    void Finish() {
        static const auto shade = MakeMaterial(
            {.name = "Contact shadow", .shading = Shading::Unlit, .blending = Blending::Alpha, .onGround = true});
        for (MeshRenderer* renderer : {&AddStill(_garage, "Furniture", _things.Place(_pose)),
                                       &AddStill(_garage, "Shadows", _shadows.Place(_pose), shade)}) {
            renderer->drawDistance = SeenFrom;
            renderer->castShadows = false;
        }
    }

private:
    Object& _garage;
    Pose _pose;
    Shape _things;
    Shape _shadows;
};

void FurnishBenchWall(Object& garage) {
    WallSide wall(garage, At(Room.min.x, 0, 0, 270));
    wall.Set(Workbench(), 0.1f);
    // A box by hand instead of Stand, since the bench's extent takes in the vice, which would
    // raise the solid above the board and push it past the front edge.
    wall.Obstruct({{-BenchSize.x / 2, 0, -BenchSize.y}, {BenchSize.x / 2, BenchHeight, 0}}, 0.1f);
    wall.Hang(ToolBoard(), 0, 1.68f);
    wall.Hang(WallShelf(4.4f), 0, 2.5f);
    wall.Hang(NumberPlates(), -0.9f, 3.2f);
    wall.Hang(Calendar(), -2.62f, 1.95f);
    wall.Stand(ToolChest(), -2.95f);
    wall.Stand(Barrel(Palette::Blue), -4.75f, 0.34f);
    wall.Set(JerryCan(Palette::Red), -4.1f, 0.2f, 15);
    wall.Set(JerryCan(Palette::Green), 3.2f, 0.2f, -10);
    wall.Stand(Crate({0.7f, 0.5f, 0.45f}), 4, 0.28f);
    wall.Hang(OddsAndEnds(0.6f, 0.25f, 21), 3.7f, 0.5f, 0.28f);
    wall.Set(LeaningThings(), 5.25f);
    wall.Finish();
}

void AddFan(Object& garage, Pose pose) {
    // A model of its own, because the blades turn while the wall's merged mesh stays still.
    MeshRenderer& blades = AddModel(garage, "Fan", FanBlades(), pose);
    blades.drawDistance = SeenFrom;
    blades.castShadows = false;
    blades.Owner().Add<Rotate>().rotateZSpeed = 140;
}

void HangMirror(Object& garage, WallSide& wall, float along, float height) {
    constexpr Vec2 Size{0.56f, 0.7f};
    // The backing is 4.5 cm wider than the glass on each side and 3 cm thick; the glass sits 3.5
    // cm out, just clear of the backing's front.
    wall.Hang(Block(Vec3(-Size / 2.f - 0.045f, -0.03f), Vec3(Size / 2.f + 0.045f, 0), Palette::Veneer, 0.01f), along,
              height);
    const Pose glass = wall.PoseAt(along, height, 0.035f, 180);
    Object& mirror = garage.AddChild("Mirror", glass.position, glass.rotation);
    AddMirror(mirror, Size, 192).drawDistance = 20;
    mirror.Add<ReflectionCamLimiter>();
}

void FurnishBackWall(Object& garage) {
    WallSide wall(garage, At(0, 0, Room.min.z, 180));
    for (int bay = 0; bay < 2; ++bay) {
        const float along = 0.5f + bay * RackSize.x;
        wall.Set(Rack(bay + 1), along);
        for (float board : {LowShelf, HighShelf})
            wall.Obstruct({{-RackSize.x / 2, board - 0.05f, -RackSize.y}, {RackSize.x / 2, board, 0}}, along);
        // The full upper boards, which keep the chase camera out from among the tins.
        wall.Obstruct({{-RackSize.x / 2, 1.83f, -RackSize.y}, {RackSize.x / 2, 2.9f, 0}}, along);
    }
    wall.Stand(Lockers(), 4.25f);
    wall.Hang(Clock(), 4.2f, 2.85f);
    wall.Stand(Washstand(), -1.4f);
    HangMirror(garage, wall, -1.4f, 1.62f);
    wall.Hang(FanHousing(), -1.4f, 2.9f);
    AddFan(garage, wall.PoseAt(-1.4f, 2.9f, 0.11f));
    wall.Stand(Armchair(), -2.55f, 0.2f, 14);
    wall.Hang(RallyPoster(), -2.75f, 2.1f);
    // Hung at height 0, as a rug flat on the floor needs neither a contact shadow nor a collider.
    wall.Hang(RagRug(), -3.1f, 0, 1.45f);
    wall.Stand(Stove(4.2f), -4.25f, 0.35f, -25);
    wall.Finish();
}

void FurnishStoveWall(Object& garage) {
    WallSide wall(garage, At(Room.max.x, 0, 0, 90));
    wall.Stand(Firewood(7, 6), 3.9f, 0.25f);
    wall.Hang(Blueprint(), 3.6f, 2.05f);
    wall.Stand(GasBottles(), 2.85f);
    wall.Stand(Carton({0.6f, 0.45f, 0.5f}).Add(Carton({0.42f, 0.3f, 0.36f}).Turn(0, 17, 0).Move(0, 0.45f, 0)), 1.6f,
               0.32f);
    wall.Stand(Compressor(), -0.2f);
    wall.Hang(HoseCoil(), -0.4f, 1.45f);
    wall.Hang(TyreRail(7), -0.4f, 2.4f);
    wall.Stand(Barrel(Palette::Red), -1.9f, 0.34f);
    wall.Stand(Barrel(Palette::Green), -2.55f, 0.36f);
    wall.Set(Ladder(), -3.75f);
    wall.Hang(OilPoster(), -4.8f, 2.1f);
    wall.Stand(TyreStack(4), -4.65f, 0.4f);
    wall.Stand(TyreStack(6), -5.45f, 0.45f);
    wall.Finish();
}

void FurnishDoorWall(Object& garage) {
    WallSide wall(garage, At(0, 0, Room.max.z));
    wall.Hang(FuseBox(), 2.95f, 1.65f);
    wall.Hang(RallyPoster(), 3.9f, 2.15f);
    wall.Hang(Extinguisher(), -2.8f, 1.1f);
    wall.Hang(CoatOnHook(), -3.7f, 1.4f);
    wall.Hang(NumberPlates(), -3.7f, 2.5f);
    wall.Stand(Crate({0.8f, 0.4f, 0.4f}), -3.8f, 0.24f);
    wall.Finish();
}

/// The painted corners of the car's bay, and a warning band inside the door.
Shape FloorMarkings() {
    constexpr Surface Worn = Coat(0xc9a648);
    // Drawn upright, with y standing for z. The two strips meet at x = 1.405 and both end at 2.7;
    // once laid on the floor, two mirrorings make the four corners of a bay 2.99 by 5.4 m.
    Shape marks = Panel({1.45f, 2.2f, 0}, {0.09f, 1}, Worn).Add(Panel({1.11f, 2.655f, 0}, {0.59f, 0.09f}, Worn));
    marks.Turn(90, 0, 0).MirrorCopyX().MirrorCopyZ();
    for (int stripe = 0; stripe < 18; ++stripe) {
        // A stripe is as wide as the step, 0.245, and leans by 0.2, so neighbours share an edge.
        // Eighteen of them cover 4.41 m plus the lean.
        const float x = DoorOpening.min.x + stripe * 0.245f;
        marks += Figure({{x, 5.7f}, {x + 0.2f, 5.98f}, {x + 0.445f, 5.98f}, {x + 0.245f, 5.7f}}, 0,
                        stripe % 2 ? Coat(0x3c3a38) : Worn)
                     .Turn(90, 0, 0);
    }
    // 3 mm up puts the paint above the floor and 1 mm below the contact shadows.
    return marks.Move(0, 0.003f, 0).Mottle(0.15f, 0.4f);
}

void AddLighting(Object& garage) {
    constexpr float LampHeight = 2.85f;
    constexpr Color Bulb = Color::Hex(0xffd9a8);
    Shape overhead = ChainHoist().Move(1.7f, TieBeams, 1.4f);
    for (Vec3 place : {Vec3(0.6f, LampHeight, 4.2f), Vec3(0.9f, LampHeight, -1.4f), Vec3(-3.3f, LampHeight, 1.4f)}) {
        overhead += PendantLamp(TieBeams - LampHeight).Move(place);
        AddLamp(garage, place + Axis::Down * 0.1f, {.color = Bulb, .intensity = 1.05f, .range = 8.5f});
    }
    for (float x : {Room.min.x, 0.f})
        overhead += Festoon({x, TieBeams, -4.1f}, {x + Room.max.x, TieBeams, -4.1f}, 0.35f, 0.03f);
    AddStill(garage, "Lamps", overhead).drawDistance = SeenFrom;
    // The glow in front of the stove. The stove stands at -4.25 along the back wall, whose half
    // turn makes that x = 4.25, so the two have to be moved together.
    AddLamp(garage, {3.8f, 0.7f, -4.5f},
            {.color = Color::Hex(0xff9040), .intensity = 1.5f, .range = 4, .drawDistance = 30});
}

}  // namespace

void FurnishGarage(Object& garage) {
    FurnishBenchWall(garage);
    FurnishBackWall(garage);
    FurnishStoveWall(garage);
    FurnishDoorWall(garage);
    AddStill(garage, "Markings", FloorMarkings(), MakeMaterial({.name = "Floor paint", .onGround = true})).castShadows =
        false;
    AddLighting(garage);
}

}  // namespace Tavrin::Town
