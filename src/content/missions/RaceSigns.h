#pragma once

#include "driving_modes/routes/RaceChevronPathIndicatorConfig.h"
#include "engine/geometry/Shape.h"

// What shows a racer the way.

namespace Tavrin::Content {

/// The chevrons on the road, as missions/chevrons.json lays them out.
std::shared_ptr<RaceChevronPathIndicatorConfig> MakeChevronConfig();
/// A row of lit arrow boards on blocks, as long as a road is wide. It stands on y = 0, and both sides point along +z.
engine::Shape BarrierShape();

}  // namespace Tavrin::Content
