/*
 * Searches breadth first over a grid of 0.2 m cells, asking the physics scene which cells a body
 * fits in, and then drops needless corners from the way found. Cells come up in order of their
 * steps from the start, so the first that willDo accepts is the nearest by that count. Places all
 * keep the height of the start.
 */
#include "autoplay/Footpaths.h"

#include "content/GameLayers.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <deque>
#include <map>

using namespace engine;

namespace autoplay {
namespace {

constexpr float CellSize = 0.2f;
constexpr int Range = 125;          ///< cells from the start
constexpr float Shoulders = 0.33f;  ///< half of the width that is kept clear

using Cell = std::pair<int, int>;

bool IsClear(Vec3 place) {
    using namespace Tavrin::GameLayers;
    const LayerMask solid = ~(LayerMask::Of(Player) | LayerMask::Of(Detail) | LayerMask::Of(Screw));
    // The box spans 0.22 to 1.78 m above the place, so the ground itself and low edges do not
    // block.
    return Physics::OverlapBox(place + Vec3(0, 1, 0), {Shoulders, 0.78f, Shoulders}, {}, {solid, Triggers::Ignore})
        .empty();
}

bool IsClearBetween(Vec3 from, Vec3 to) {
    const int steps = CeilToInt(Distance(from, to) / CellSize);
    // The two ends are left out. Over 1 m there are 5 steps and so 4 samples, 0.2 m apart.
    for (int step = 1; step < steps; ++step) {
        if (!IsClear(Lerp(from, to, float(step) / float(steps))))
            return false;
    }
    return true;
}

/// Keeps only the corners that cannot be cut.
std::vector<Vec3> Straightened(Vec3 from, const std::vector<Vec3>& way) {
    std::vector<Vec3> corners;
    for (std::size_t next = 0; next < way.size(); ++next) {
        // A point stays only if the one after it cannot be reached straight from the last corner
        // kept. The final point always stays.
        if (next + 1 == way.size() || !IsClearBetween(from, way[next + 1]))
            corners.push_back(from = way[next]);
    }
    return corners;
}

}  // namespace

std::optional<std::vector<Vec3>> FindFootpath(Vec3 from, const std::function<bool(Vec3)>& willDo) {
    const auto placeOf = [&](Cell cell) { return from + Vec3(cell.first, 0, cell.second) * CellSize; };
    const Cell start{0, 0};
    std::map<Cell, Cell> cameFrom{{start, start}};
    for (std::deque<Cell> open{start}; !open.empty(); open.pop_front()) {
        const Cell cell = open.front();
        // The start is asked too, without a clearance test. If it will do, the way is empty but
        // present, unlike the nullopt of a failed search.
        if (willDo(placeOf(cell))) {
            std::vector<Vec3> way;
            for (Cell back = cell; back != start; back = cameFrom[back])
                way.push_back(placeOf(back));
            std::ranges::reverse(way);
            return Straightened(from, way);
        }
        for (const auto& [x, z] : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            const Cell next{cell.first + x, cell.second + z};
            const bool isInRange = std::abs(next.first) <= Range && std::abs(next.second) <= Range;
            // The cell is recorded before it is tested, so a blocked one costs a single physics
            // query however many neighbours lead to it.
            if (isInRange && cameFrom.try_emplace(next, cell).second && IsClear(placeOf(next)))
                open.push_back(next);
        }
    }
    return std::nullopt;
}

}  // namespace autoplay
