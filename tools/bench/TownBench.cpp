#include "autoplay/Mechanic.h"
#include "bench/Bench.h"
#include "driving_modes/core/Pelto.h"
#include "vehicle_control/traffic/Mirn_SceneManager.h"

using namespace engine;

namespace {

/// The game's own work for a frame in the town, with its traffic and without.
const bench::Group TownLogic({"town_logic_ms", "town_logic_no_traffic_ms"}, [] {
    autoplay::Player player(bench::DataFolder());
    autoplay::Mechanic(player).StartInCar();
    player.Await("traffic", [] { return Mirn_SceneManager::Instance().allVehicles.size() >= 6; }, 30);
    bench::Report("town_logic_ms", 1e3 * bench::MedianSeconds(600, [&] { player.RunFrames(); }), "ms");
    Pelto::ToggleTrafficPermanently(false);
    player.RunFrames();
    bench::Report("town_logic_no_traffic_ms", 1e3 * bench::MedianSeconds(600, [&] { player.RunFrames(); }), "ms");
});

}  // namespace
