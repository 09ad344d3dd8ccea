#include "content/models/car/BodyStyle.h"

using namespace engine;

namespace Tavrin::Models {

Shape OnSide(Side side, Shape right) {
    if (side == Side::Right)
        return right;
    for (Shape::Face& face : right.faces) {
        if (face.material == int(Finish::RightIndicator))
            face.material = int(Finish::LeftIndicator);
    }
    return right.MirrorX();
}

Shape OnBothSides(const Shape& right) {
    return OnSide(Side::Left, right).Add(right);
}

}  // namespace Tavrin::Models
