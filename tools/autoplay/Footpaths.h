#pragma once

#include "engine/math/Math.h"

#include <functional>
#include <optional>
#include <vector>

namespace autoplay {

/// The shortest way on foot, over a grid on level ground, to the nearest place that will do. It ends at that place and
/// leaves out the start; none when there is no such place within some 25 m.
std::optional<std::vector<engine::Vec3>> FindFootpath(engine::Vec3 from,
                                                      const std::function<bool(engine::Vec3 place)>& willDo);

}  // namespace autoplay
