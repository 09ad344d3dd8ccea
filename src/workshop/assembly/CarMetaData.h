#pragma once

#include "engine/scene/Resources.h"

#include <string>
#include <vector>

namespace Tavrin::Car {

class CarView;
class DetachedDetailView;

/// Names a car and lists its templates.
struct CarMetaData : engine::Asset {
    std::string ID;  ///< the same as the car view's
    engine::Ref<CarView> View;
    std::vector<engine::Ref<DetachedDetailView>> DetachedDetails;  ///< one for each detail of the tree
};

}  // namespace Tavrin::Car
