#pragma once

#include "driving_modes/routes/RaceRouteConfig.h"

/// Walks the segment graph alone, without looking at the scene.
namespace Tavrin::Races::Routes::RaceRoutePlanner {

/// A random chain of up to `segmentCount` ids, which comes back to a segment only when there is no other way on. A dead
/// end cuts it short, and is no error.
bool TryBuildSegmentChain(const RaceRouteConfig* config, const std::string& startSegmentId, int segmentCount, int seed,
                          std::vector<std::string>& chain, std::string& error);

}  // namespace Tavrin::Races::Routes::RaceRoutePlanner
