#pragma once

#include "content/models/Model.h"

namespace Tavrin::Models {

/// The cardboard box in which a bought detail arrives.
struct DeliveryBox {
    static constexpr engine::Vec3 Size{0.34f, 0.26f, 0.34f};

    // Each lid is an unrotated object at its hinge. It opens by a positive turn about the axis named here.
    engine::Object& lidFront;  ///< +x
    engine::Object& lidBack;   ///< -x
    engine::Object& lidLeft;   ///< -z
    engine::Object& lidRight;  ///< +z
};

/// Shows a shut box centred on `root`.
DeliveryBox ShowDeliveryBox(engine::Object& root);

}  // namespace Tavrin::Models
