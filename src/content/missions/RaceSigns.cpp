/*
 * Makes the two things that point racers along a route: the chevron settings, with a texture
 * computed pixel by pixel, and the mesh of a barrier. The barrier is modelled as one board on its
 * block, which BarrierShape repeats across the road.
 */
#include "content/missions/RaceSigns.h"

#include "content/models/Palette.h"
#include "engine/geometry/Shapes.h"
#include "engine/geometry/Textures.h"
#include "engine/render/Material.h"
#include "engine/storage/AssetFiles.h"

using namespace engine;
using namespace engine::Shapes;
using namespace Tavrin::Models;

namespace Tavrin::Content {
namespace {

constexpr int Boards = 5;
constexpr float BoardPitch = 3.6f;
constexpr Vec2 BoardSize{3.3f, 1.5f};
constexpr float BoardY = 1.85f;

constexpr Surface Scarlet = Coat(0xd8382c, Finish::Glow);
constexpr Surface Ivory = Coat(0xfff6e2, Finish::Glow);

/// One chevron that points along +v. Its dark rim sets it off from snow, as its amber does from asphalt.
Color ChevronAt(Vec2 uv) {
    // The spine runs from v = 0.72 in the middle down to 0.31 near the sides, and the arms reach
    // 0.19 either way along v. `inside` grows inwards from the edge: at 0.01 the alpha is 0.6, and
    // at 0.04 the colour is halfway from rim to amber.
    const float across = Abs(uv.x - 0.5f);
    const float offSpine = Abs(uv.y - (0.72f - 0.85f * across));
    const float inside = Min(0.19f - offSpine, (0.48f - across) * 0.8f);
    Color color = Lerp(Color::Hex(0xc8480e), Color::Hex(0xffb62e), InverseLerp(0.03f, 0.05f, inside));
    color.a = 0.9f * InverseLerp(0, 0.015f, inside);
    return color;
}

/// On the side that faces +x.
Shape BoardFace() {
    // The turn sends the contour's x to -z and the mirror brings it back to +z, so the arrow keeps
    // its direction. Mirroring reverses the winding, which Facing then settles.
    const auto onFace = [](const Contour& side, float x) {
        return Polygon(AtDepth(side, x)).Turn(0, 90, 0).MirrorZ().Facing(Axis::Right);
    };
    const Contour arrow{{-0.42f, 0.6f}, {-0.04f, 0.6f}, {0.42f, 0}, {-0.04f, -0.6f}, {-0.42f, -0.6f}, {0.04f, 0}};
    Shape face = onFace(Rectangle(BoardSize - 0.14f), 0.06f).Paint(Scarlet);
    return face += onFace(arrow, 0.09f).Move(0, 0, -1).Row(3, Axis::Forward).Paint(Ivory);
}

Shape Board() {
    Shape board = Box({0.08f, BoardSize.y, BoardSize.x}, 0.02f).Paint(Palette::White);
    // Mirroring in x leaves z alone, so the arrows on both sides point the same way.
    board += BoardFace().MirrorCopyX();
    board += Sphere(0.15f, 8).Move(0, BoardSize.y / 2 + 0.12f, 0).Paint(Coat(0xffb62e, Finish::Glow));
    // Lifts just the board and its lamp, to span 1.1 to 2.6 m. The block, snow and posts added
    // below are already measured from the ground.
    board.Move(0, BoardY, 0);

    const Contour block{{-0.34f, 0}, {-0.14f, 0.3f}, {-0.11f, 0.72f}, {0.11f, 0.72f}, {0.14f, 0.3f}, {0.34f, 0}};
    board += Extrude(block, BoardPitch - 0.12f, 0.03f).Paint(Palette::Concrete).DarkenBelow(0.7f, 0.7f);
    board += RoundedBox({0.28f, 0.1f, BoardPitch - 0.2f}, 0.05f, 1).Move(0, 0.74f, 0).Paint(Palette::Snow);
    return board += Rod({0, 0.7f, 1.2f}, {0, BoardY - BoardSize.y / 2, 1.2f}, 0.05f).MirrorCopyZ().Paint(Palette::Iron);
}

}  // namespace

std::shared_ptr<RaceChevronPathIndicatorConfig> MakeChevronConfig() {
    auto config = std::make_shared<RaceChevronPathIndicatorConfig>();
    AssetFiles::ReadInto("missions/chevrons.json", *config);
    config->name = "Race Chevrons";
    config->groundMask = LayerMask::Of(Layers::Default);
    config->segmentMaterial = MakeMaterial({.shading = Shading::Unlit,
                                            .blending = Blending::Alpha,
                                            .texture = Textures::Generate(128, 128, ChevronAt),
                                            .onGround = true});
    return config;
}

Shape BarrierShape() {
    // Centres the row on the origin: five boards 3.6 m apart would start at 0, and the shift of
    // -7.2 puts their middles at -7.2 to 7.2.
    return Board().Row(Boards, Axis::Forward * BoardPitch).Move(0, 0, -BoardPitch * (Boards - 1) / 2);
}

}  // namespace Tavrin::Content
