#pragma once

#include "engine/scene/Resources.h"

namespace engine {

/// How a surface rubs and bounces. Wheels ignore both: to them a material is only a key for the game's own look-up.
struct PhysicsMaterial : Asset {
    /// How the values of two touching materials give one. The later of their two rules is used.
    enum class Combine { Average, Minimum, Multiply, Maximum };

    float friction = 0.6f;
    float bounciness = 0;  ///< 0..1
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
    FIELDS(PhysicsMaterial, friction, bounciness, frictionCombine, bounceCombine)
};

}  // namespace engine
