/*
 * Builds the garage's shell: walls, joinery, trusses, roof, floor and the roller door. Walls()
 * describes the four walls in their own flat frames, and the same description feeds the inner and
 * outer faces, the linings, the glazing bars and the colliders, so that they agree on where the
 * openings are. Masonry cuts a wall into rectangles around its openings, and the wall's pose
 * carries the result into garage space. Grime and mottling are written into vertex colours, which
 * is why flat faces are split into cells. AddRollerDoor is separate and hands its parts back to
 * the caller.
 */
#include "content/town/garage/GarageBuilding.h"

#include "content/town/GarageLayout.h"
#include "content/town/GroundLooks.h"
#include "content/town/Placing.h"
#include "engine/geometry/Shapes.h"
#include "engine/geometry/Textures.h"
#include "engine/physics/Colliders.h"

using namespace engine;
using namespace engine::Shapes;
using namespace Tavrin::Models;
using namespace Tavrin::Town::GarageLayout;

namespace Tavrin::Town {
namespace {

constexpr float WallThickness = 0.3f;
constexpr float Eaves = Room.max.y;
constexpr float Ridge = 5.3f;
constexpr float DadoHeight = 1.25f;
constexpr Surface Rafter = Coat(0x6e4c30);
constexpr Surface WindowPaint = Coat(0xe6dfcc);

/// A wall as one sees it from inside: x runs to the right, and z from its inner face outward.
struct Wall {
    Pose pose;
    float length = 0;
    std::vector<Rect> openings;  ///< from left to right. One that reaches the floor is a door
    bool gabled = false;
};

std::vector<Wall> Walls() {
    // 1.8 m wide around `x`, with the sill at 1.55, above the painted dado and its stripe, which
    // end at 1.35.
    const auto window = [](float x) { return Rect{{x - 0.9f, 1.55f}, {x + 0.9f, 2.75f}}; };
    const Rect door{Vec2(DoorOpening.min), Vec2(DoorOpening.max)};
    return {{At(0, 0, Room.max.z), Room.Size().x, {door}, true},
            {At(Room.max.x, 0, 0, 90), Room.Size().z, {window(-2.4f), window(1.6f)}},
            {At(0, 0, Room.min.z, 180), Room.Size().x, {}, true},
            {At(Room.min.x, 0, 0, 270), Room.Size().z, {window(-3.9f), window(3.6f)}}};
}

/// The rectangles that are left of a wall between two heights.
std::vector<Rect> Masonry(const Wall& wall, float overhang, float bottom, float top) {
    std::vector<Rect> panels;
    const auto add = [&](float left, float right, float from, float to) {
        // Clips a piece to the band asked for and drops it if nothing is left. In the band from 0
        // to 1.25, a window from 1.55 to 2.75 leaves the wall beneath it whole, and the piece
        // above it is dropped.
        if (Min(to, top) > Max(from, bottom))
            panels.push_back({{left, Max(from, bottom)}, {right, Min(to, top)}});
    };
    // Sweeps from left to right: the piece beside an opening, the one below it, the one above it,
    // then on from its right edge. Openings must be sorted and must not overlap, since widths
    // aren't checked. `overhang` lengthens both ends.
    float left = -wall.length / 2 - overhang;
    for (const Rect& opening : wall.openings) {
        add(left, opening.min.x, bottom, top);
        add(opening.min.x, opening.max.x, 0, opening.min.y);
        add(opening.min.x, opening.max.x, opening.max.y, top);
        left = opening.max.x;
    }
    add(left, wall.length / 2 + overhang, bottom, top);
    return panels;
}

Shape Facing(const std::vector<Rect>& panels, float cell) {
    Shape faces;
    for (const Rect& panel : panels) {
        // Rounded up, so that a mesh cell is no larger than `cell`: a panel of 1.8 by 0.2 at 0.7
        // gives 3 by 1. The extra vertices are what DarkenCorners and Mottle have to work with.
        const glm::ivec2 cells(glm::ceil(panel.Size() / cell));
        faces +=
            Sheet(cells.x, cells.y, [&](float u, float v) { return Vec3(panel.min + panel.Size() * Vec2(u, v), 0); });
    }
    return faces.Facing(Axis::Back);
}

Shape Gable(const Wall& wall) {
    // The triangle reaches over the side walls' thickness, and its peak at Ridge + 0.1 ends inside
    // the roof slab, whose underside is at Ridge + 0.06, so no slit is left.
    const float half = wall.length / 2 + WallThickness;
    return wall.gabled ? Polygon({{-half, Eaves, 0}, {0, Ridge + 0.1f, 0}, {half, Eaves, 0}}).Facing(Axis::Back)
                       : Shape();
}

/// Grime gathers where the room's faces meet.
Shape& DarkenCorners(Shape& shape) {
    return shape.Recolor([](const Shape::Vertex& vertex) {
        // Needs positions in garage space, so faces are placed first. This is the distance to the
        // nearer side of the room along each axis; abs serves the gables, which rise past
        // Room.max.y and so grow lighter from the eaves upward.
        const Vec3 gaps = glm::abs(glm::min(vertex.position - Room.min, Room.max - vertex.position));
        // The loop skips the axis a face looks along, as a wall is at distance 0 from itself and
        // would be dark all over. Along the other axes light is full from 1.1 m on, and in a
        // corner the factors multiply.
        float light = 1;
        for (int axis = 0; axis < 3; ++axis)
            if (Abs(vertex.normal[axis]) < 0.5f)
                light *= SmoothStep(0.68f, 1, gaps[axis] / 1.1f);
        return vertex.color.Shaded(light);
    });
}

std::shared_ptr<Material> Brickwork(Color joint, float unevenness) {
    constexpr int Courses = 16, BricksPerCourse = 5;
    const auto texture = Textures::Generate(160, 160, [=](Vec2 uv) {
        const int course = int(uv.y * Courses);
        // Odd courses shift by half a brick, so `along` runs from 0.5 to 5.5 there. The modulo
        // below then gives the brick cut by the texture's edge one shade on both sides, and the
        // even number of courses keeps the bond intact from one tile to the next.
        const float along = uv.x * BricksPerCourse + 0.5f * (course % 2);
        if (Repeat(uv.y * Courses, 1) < 0.11f || Repeat(along, 1) < 0.035f)
            return joint;
        const float shade =
            0.7f * Textures::CellValue(int(along) % BricksPerCourse, course) + 0.3f * Textures::TilingNoise(uv, 40);
        return Colors::White.Shaded(1 - unevenness * shade);
    });
    return MakeMaterial(
        {.name = "Brickwork", .texture = texture, .textureScaleOffset = {0.62f, 0.62f, 0, 0}, .worldMapped = true});
}

Shape InnerFace(const Wall& wall) {
    Shape face = Facing(Masonry(wall, 0, 0, DadoHeight), 0.7f).Paint(Coat(0x4f7d70));
    face += Facing(Masonry(wall, 0, DadoHeight, DadoHeight + 0.1f), 0.7f).Paint(Coat(0x9c4634));
    face += Facing(Masonry(wall, 0, DadoHeight + 0.1f, Eaves), 0.7f).Paint(Coat(0xe9dcc2));
    face += Gable(wall).Paint(Coat(0xe9dcc2).Shaded(0.75f));
    return DarkenCorners(face.Place(wall.pose)).Mottle(0.07f, 1.1f);
}

Shape OuterFace(const Wall& wall) {
    // The overhang closes the outer corners, and the start at -0.1 sinks the face into the ground.
    Shape face = Facing(Masonry(wall, WallThickness, -0.1f, Eaves), 1.5f).Add(Gable(wall));
    face.Flip().Move(0, 0, WallThickness).Paint(Coat(0xb4634a));
    return face.Place(wall.pose).DarkenBelow(1.2f, 0.75f).Mottle(0.08f, 2);
}

/// Lines an opening through the wall's thickness.
Shape Lining(const Rect& opening, float width) {
    // The frame stands 3 cm proud of the inner face and 4 cm of the outer, and overlaps the
    // opening by 1 cm. The head goes 5 mm further than the posts both ways, so that their faces
    // don't coincide.
    const Vec3 low(opening.min, -0.03f), high(opening.max, WallThickness + 0.04f);
    Shape lining = BoxBetween(low - Vec3(width, 0, 0), {low.x + 0.01f, high.y, high.z});
    lining += BoxBetween({high.x - 0.01f, low.y, low.z}, high + Vec3(width, 0, 0));
    return lining += BoxBetween({low.x - width, high.y - 0.01f, low.z - 0.005f}, high + Vec3(width, width, 0.005f));
}

Shape WindowIn(const Rect& opening) {
    const Vec2 size = opening.Size();
    Shape sill = Box({size.x + 0.24f, 0.06f, 0.54f}).Move(opening.Center().x, opening.min.y, 0.15f);
    Shape window = sill.Add(Lining(opening, 0.07f)).Paint(WindowPaint);
    return window += Box({size.x, 0.12f, 0.2f}, 0.05f)
                         .Move(opening.Center().x, opening.min.y + 0.07f, 0.33f)
                         .Paint(Palette::Snow);
}

Shape GlazingBarsIn(const Rect& opening) {
    const Vec2 size = opening.Size();
    // Uprights a sixth of the width from the middle make three equal panes. The crossbar, a sixth
    // of the height above the middle, leaves two thirds below it: 0.8 of 1.2 m.
    Shape bars = Box({0.04f, size.y, 0.05f}).Move(-size.x / 6, 0, 0).MirrorCopyX();
    bars += Box({size.x, 0.04f, 0.04f}).Move(0, size.y / 6, 0);
    return bars.Move(Vec3(opening.Center(), 0.2f)).Paint(WindowPaint);
}

Shape Joinery(const Wall& wall) {
    Shape joinery;
    for (const Rect& opening : wall.openings)
        joinery += opening.min.y > 0 ? WindowIn(opening) : Lining(opening, 0.16f).Paint(Coat(0x3d4a52));
    return joinery.Place(wall.pose);
}

Shape GlazingBars(const Wall& wall) {
    Shape bars;
    for (const Rect& opening : wall.openings)
        if (opening.min.y > 0)
            bars += GlazingBarsIn(opening);
    return bars.Place(wall.pose);
}

void AddWallColliders(Object& garage, Wall wall) {
    // Works on its own copy of the wall. With the windows erased, Masonry fills their places, so
    // they are solid and the door alone stays open.
    std::erase_if(wall.openings, [](const Rect& opening) { return opening.min.y > 0; });
    for (const Rect& panel : Masonry(wall, WallThickness, 0, Eaves))
        AddSolid(garage, {Vec3(panel.min, 0), Vec3(panel.max, WallThickness)}, wall.pose);
}

Shape Truss() {
    const float half = Room.max.x;
    Shape side = Beam({half, Eaves - 0.08f, 0}, {0, Ridge - 0.12f, 0}, {0.12f, 0.18f});
    side += Beam({0.1f, Eaves, 0}, {half * 0.48f, Lerp(Ridge, Eaves, 0.48f) - 0.15f, 0}, {0.08f, 0.1f});
    // Mirrored before the tie beam and the post are added, since those already span or sit on the
    // middle.
    side.MirrorCopyX();
    side += Box({2 * half, 0.2f, 0.14f}).Move(0, Eaves - 0.1f, 0);
    return side.Add(BoxBetween({-0.06f, Eaves, -0.05f}, {0.06f, Ridge - 0.1f, 0.05f})).Paint(Rafter);
}

/// The boards under the roof, each of its own shade, and the trusses that carry them.
Shape Ceiling() {
    constexpr int Boards = 18;
    Shape ceiling;
    for (int board = 0; board < Boards; ++board) {
        const auto edge = [](float share, float z) { return Vec3(share * Room.max.x, Lerp(Ridge, Eaves, share), z); };
        const float upper = float(board) / Boards, lower = float(board + 1) / Boards;
        Shape plank =
            Quad(edge(upper, Room.min.z), edge(upper, Room.max.z), edge(lower, Room.max.z), edge(lower, Room.min.z));
        ceiling +=
            plank.Facing(Axis::Down)
                .Paint(Palette::Timber.Shaded(0.62f + 0.1f * (board % 2) + 0.14f * Textures::CellValue(board, 0)));
    }
    return ceiling.MirrorCopyX().Add(Truss().Move(0, 0, -4.2f).Row(4, {0, 0, 2.8f}));
}

Shape Roof() {
    constexpr float Half = 5.9f, Depth = 13.7f;
    // The unclamped lerp carries the slope on past the wall, down to the roof's edge at Half; a
    // clamped one would stop at the height of the eaves.
    const float drip = LerpUnclamped(Ridge, Eaves, Half / Room.max.x) + 0.06f;
    const auto slab = [&](float lift, float thickness) {
        return Contour{{-Half, drip + lift},
                       {-Half, drip + lift + thickness},
                       {0, Ridge + 0.06f + lift + thickness},
                       {Half, drip + lift + thickness},
                       {Half, drip + lift},
                       {0, Ridge + 0.06f + lift}};
    };
    Shape roof = Extrude(slab(0, 0.2f), Depth).Paint(Coat(0x3d4a52));
    roof += Beam({Half + 0.1f, drip + 0.33f, 0}, {-0.12f, Ridge + 0.46f, 0}, {Depth + 0.2f, 0.36f}, 0.14f)
                .MirrorCopyX()
                .Paint(Palette::Snow);

    // The fixed seed gives the same icicles at each build; one generator serves both eaves in
    // turn, so the two rows differ.
    Random random(7);
    for (float side : {-1.f, 1.f})
        for (float z = -6.6f; z < 6.6f; z += random.Range(0.15f, 0.8f))
            roof += Cone(0.035f, 0, random.Range(0.15f, 0.7f), 4)
                        .Turn(180, 0, 0)
                        .Move(side * (Half - 0.04f), drip + 0.03f, z)
                        .Paint(Coat(0xd5e8f5));
    return roof;
}

void AddFloor(Object& garage) {
    struct Stain {
        Vec3 center;
        float radius;
    };
    constexpr Stain Stains[] = {{{0.1f, 0, 1.3f}, 1.1f},
                                {{-0.2f, 0, -1.2f}, 0.8f},
                                {{-3.6f, 0, 0.4f}, 0.9f},
                                {{3.9f, 0, -4.6f}, 1},
                                {{1.9f, 0, 2.7f}, 0.5f}};

    const Bounds slab{{Room.min.x, -0.5f, Room.min.z}, {Room.max.x, 0, Room.max.z + WallThickness}};
    Shape floor = Sheet(25, 30, [&](float u, float v) {
        return Vec3(Lerp(slab.min.x, slab.max.x, u), 0, Lerp(slab.min.z, slab.max.z, v));
    });
    floor.Paint(Coat(0xa39d94)).Mottle(0.09f, 1.3f).Recolor([&](const Shape::Vertex& vertex) {
        float light = 1;
        for (const Stain& stain : Stains)
            light *= SmoothStep(0.62f, 1, Distance(vertex.position, stain.center) / stain.radius);
        return vertex.color.Shaded(light);
    });

    // A copy, as setting onGround on the shared concrete would change it wherever else it is used.
    const auto concrete = MakeMaterial(*GroundLooks::Concrete());
    concrete->onGround = true;
    MeshRenderer& renderer = AddStill(garage, "Floor", DarkenCorners(floor), concrete);
    renderer.castShadows = false;
    AddBoxCollider(renderer.Owner(), slab.Size(), slab.Center()).SetMaterial(GroundMaterial(Content::Ground::Concrete));
}

/// Slats in the lower half and nothing in the upper, so that scrolling it rolls the door up.
std::shared_ptr<Material> Slats() {
    // Of 40 slats the lower 20 are opaque. The scale shows 0.49 of the height from 0.005, so the
    // closed door samples 0.005 to 0.495, while an offset 0.5 higher gives 0.505 to 0.995, wholly
    // clear. The margin keeps the door's edges off the border between the halves.
    const auto texture = Textures::Generate(4, 512, [](Vec2 uv) {
        const float slat = Repeat(uv.y * 40, 1);
        return Color::Hex(0x7f98a3, uv.y < 0.5f ? 1 : 0).Shaded(slat < 0.15f ? 0.55f : 0.8f + 0.25f * slat);
    });
    return MakeMaterial({.name = "Roller door",
                         .blending = Blending::Cutout,
                         .texture = texture,
                         .textureScaleOffset = {1, 0.49f, 0, 0.005f},
                         .doubleSided = true});
}

}  // namespace

void AddGarageBuilding(Object& garage) {
    static const std::shared_ptr<Material> whitewashed = Brickwork(Colors::White.Shaded(0.8f), 0.1f);
    static const std::shared_ptr<Material> bare = Brickwork(Colors::White.Shaded(0.55f), 0.3f);

    Shape outside, joinery, bars;
    for (const Wall& wall : Walls()) {
        AddStill(garage, "Wall", InnerFace(wall), whitewashed);
        outside += OuterFace(wall);
        joinery += Joinery(wall);
        bars += GlazingBars(wall);
        AddWallColliders(garage, wall);
    }
    AddStill(garage, "Brickwork", outside, bare);
    AddStill(garage, "Joinery", joinery);
    // A bar is thinner than a texel of the sun's map, where it comes out as a broad band that wanders with the texels
    // it happens to cover; across the car standing in the window's light, that reads as dark stripes on the panels.
    AddStill(garage, "Glazing Bars", bars).castShadows = false;
    AddStill(garage, "Ceiling", Ceiling());
    AddStill(garage, "Roof", Roof());
    // A flat lid at the eaves closes the room for physics, as the sloping ceiling, the gables and
    // the roof get no colliders here.
    AddSolid(garage, {{Room.min.x, Eaves, Room.min.z}, {Room.max.x, Eaves + WallThickness, Room.max.z}});
    AddFloor(garage);
}

RollerDoor AddRollerDoor(Object& garage) {
    const Vec2 size(DoorOpening.Size());
    Object& root = garage.AddChild("Roller Door", {0, 0, DoorOpening.min.z});

    MeshRenderer& leaf =
        AddRenderer(root.AddChild("Leaf", {0, size.y / 2, 0.1f}), std::make_shared<Mesh>(Card(size).Build()), Slats());
    leaf.castShadows = false;

    Shape drum = Rod({-size.x / 2, 0, 0}, {size.x / 2, 0, 0}, 0.2f, 12).Faceted().Paint(Coat(0x7f98a3));
    drum += Rod({size.x / 2, 0, 0}, {size.x / 2 + 0.06f, 0, 0}, 0.27f, 12).MirrorCopyX().Paint(Palette::Iron);
    Object& drumObject = AddModel(root, "Drum", drum, {{0, size.y + 0.3f, -0.28f}}).Owner();

    // Reaches 5 cm to either side of the leaf, which hangs at z = 0.1. It is an object apart from
    // the leaf, so scrolling the slats doesn't open the way; the caller has to deal with the
    // blocker too.
    Object& blocker = AddSolid(root, {{-size.x / 2, 0, 0.05f}, {size.x / 2, size.y, 0.15f}});
    blocker.SetName("Blocker");
    return {root, leaf, drumObject, blocker};
}

}  // namespace Tavrin::Town
