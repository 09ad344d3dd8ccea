#pragma once

#include "engine/math/Spline.h"
#include "engine/scene/Object.h"

namespace engine {

/// Paths laid out in the local space of its object.
class SplineContainer : public Component {
public:
    std::vector<Spline> splines;
    FIELDS(SplineContainer, splines)
};

}  // namespace engine
