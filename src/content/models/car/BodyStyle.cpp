/*
 * Turns pieces modelled for the right side into left ones or pairs, and makes the two-tone glass
 * for mirrors.
 */
#include "content/models/car/BodyStyle.h"

#include "engine/geometry/Shapes.h"

using namespace engine;

namespace Tavrin::Models {

Shape OnSide(Side side, Shape right) {
    if (side == Side::Right)
        return right;
    // Mirroring moves only the geometry, so without this the left lamps would blink with the right
    // ones.
    for (Shape::Face& face : right.faces) {
        if (face.material == int(Finish::RightIndicator))
            face.material = int(Finish::LeftIndicator);
    }
    return right.MirrorX();
}

Shape OnBothSides(const Shape& right) {
    return OnSide(Side::Left, right).Add(right);
}

Shape MirrorGlass(Vec2 size) {
    // The cards meet without a gap: for a height of 1 the sky spans -0.08 to 0.5 and the road -0.5
    // to -0.08.
    constexpr float SkyShare = 0.58f;
    Shape glass = Shapes::Card({size.x, size.y * SkyShare})
                      .Move(0, size.y * (1 - SkyShare) / 2, 0)
                      .Paint(Coat(0x86a7c6, Finish::Satin));
    glass += Shapes::Card({size.x, size.y * (1 - SkyShare)})
                 .Move(0, -size.y * SkyShare / 2, 0)
                 .Paint(Coat(0x3a4149, Finish::Satin));
    return glass;
}

}  // namespace Tavrin::Models
