/*
 * Builds a printed cardboard box without a top and shuts it with four lid objects that the caller
 * can turn. The carton is one mesh on the root; each lid is a child at its hinge, with its yaw
 * baked into the mesh so that the object itself starts unrotated. The outer pair of flaps lies one
 * board above the inner pair.
 */
#include "content/models/DeliveryBox.h"

#include "content/models/Lettering.h"
#include "engine/geometry/Shapes.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;
using namespace engine::Shapes;

namespace Tavrin::Models {
namespace {

constexpr Vec3 Half = DeliveryBox::Size * 0.5f;
constexpr float Board = 0.005f;
constexpr Surface Ink = Coat(0x3b2a1c);
constexpr Surface Tape = Coat(0xdcc08a);

Shape Carton() {
    const Contour arrow{{0, 0.03f},        {-0.016f, 0.008f}, {-0.005f, 0.008f}, {-0.005f, -0.025f},
                        {0.005f, -0.025f}, {0.005f, 0.008f},  {0.016f, 0.008f}};
    Shape print = Lettering("PARTS", 0.042f, 0.2f).Move(0, 0.04f, 0).Paint(Ink);
    print += Polygon(AtDepth(arrow, 0)).Facing(Axis::Back).Move(0.08f, -0.06f, 0).Row(2, {0.04f, 0, 0}).Paint(Ink);
    print += Card({0.13f, 0.07f}).Move(-0.07f, -0.06f, 0).Paint(Palette::Paper);
    print += Card({0.1f, 0.007f}).Move(-0.07f, -0.078f, -0.001f).Row(3, {0, 0.018f, 0}).Paint(Ink);

    // One board narrower than the box and shifted half a board sideways, so the four copies that
    // Ring makes meet at the corners without overlapping. The top ends two boards low, which
    // leaves room for both layers of flaps.
    Shape wall = Box({2 * Half.x - Board, 2 * Half.y - 2 * Board, Board}).Move(Board / 2, -Board, Board / 2 - Half.z);
    wall.Paint(Palette::Cardboard).DarkenBelow(Half.y, 0.8f).Add(print, {0, 0, -Half.z - 0.001f});
    return wall.Ring(4).Add(
        Box({2 * (Half.x - Board), Board, 2 * (Half.z - Board)}).Paint(Palette::Cardboard.Shaded(0.6f)),
        {0, Board / 2 - Half.y, 0});
}

/// Reaching from its hinge toward -z.
Shape Flap(bool taped) {
    // Each flap is 1 mm short of half the box, so an opposite pair leaves a gap of 1 mm in the
    // middle.
    Shape flap = Box({2 * Half.x, Board, Half.z - 0.001f})
                     .Move(0, 0, -Half.z / 2)
                     .Paint(Palette::Cardboard.Shaded(taped ? 1.05f : 0.85f));
    // Each outer flap carries its own half of the tape, which lets the two open apart.
    if (taped)
        flap += Box({2 * Half.x + 0.002f, Board + 0.002f, 0.026f}).Move(0, 0, 0.013f - Half.z).Paint(Tape);
    return flap;
}

}  // namespace

DeliveryBox ShowDeliveryBox(Object& root) {
    Show(root, Carton());
    const auto addLid = [&](const char* name, float yaw, bool outer) -> Object& {
        // The same yaw turns hinge and flap: at 180 the hinge lies on the -z edge and the flap
        // reaches toward +z. Outer flaps centre at 0.13 - 0.0025 = 0.1275, inner ones at 0.1225.
        const Vec3 hinge = Euler(0, yaw, 0) * Vec3(0, Half.y - Board * (outer ? 0.5f : 1.5f), Half.z);
        return AddModel(root, name, Flap(outer).Turn(0, yaw, 0), {hinge, {}}).Owner();
    };
    // The left lid opens about -z, which swings a flap outward only from the +x edge: the box's own left as one faces
    // it.
    return {addLid("Front Lid", 0, true), addLid("Back Lid", 180, true), addLid("Left Lid", 90, false),
            addLid("Right Lid", -90, false)};
}

}  // namespace Tavrin::Models
