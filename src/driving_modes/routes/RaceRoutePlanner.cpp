/*
 * Grows a chain of segment ids by a random walk over the config's neighbour lists. Each step hands
 * the chain's last id to WaysOn for candidates and draws one with a generator seeded from the
 * argument, so a seed repeats its chain as long as the config stays the same.
 */
#include "driving_modes/routes/RaceRoutePlanner.h"

using namespace engine;

namespace Tavrin::Races::Routes {
namespace {

using Ids = std::vector<std::string>;

/// The neighbours that are new to the chain, or else all of them but the way back, unless that is the only one.
Ids WaysOn(const Ids& neighbors, const Ids& chain) {
    Ids fresh;
    Ids open;
    for (const std::string& id : neighbors) {
        const bool leadsBack = chain.size() > 1 && id == chain[chain.size() - 2];
        if (IsBlank(id) || (leadsBack && neighbors.size() > 1))
            continue;
        // An id that is listed twice among the neighbours is kept twice, which doubles its chance
        // in the draw.
        open.push_back(id);
        if (std::ranges::count(chain, id) == 0)
            fresh.push_back(id);
    }
    return fresh.empty() ? open : fresh;
}

}  // namespace

bool RaceRoutePlanner::TryBuildSegmentChain(const RaceRouteConfig* config, const std::string& startSegmentId,
                                            int segmentCount, int seed, Ids& chain, std::string& error) {
    chain.clear();
    error = !config                   ? "Config is null"
            : IsBlank(startSegmentId) ? "StartSegmentId is empty"
            : segmentCount <= 0       ? "SegmentCount must be > 0"
                                      : "";
    if (!error.empty())
        return false;

    Random random(seed);
    chain.push_back(startSegmentId);
    // The start counts towards the length, so a count of 1 gives the start alone.
    while (std::ssize(chain) < segmentCount) {
        const Ids candidates = WaysOn(config->GetNeighbors(chain.back()), chain);
        if (candidates.empty())
            break;
        chain.push_back(candidates[random.Int(0, int(candidates.size()))]);
    }
    return true;
}

}  // namespace Tavrin::Races::Routes
