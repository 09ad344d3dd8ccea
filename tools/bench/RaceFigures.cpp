// The game's own figures, measured in a real race through the town.

#include "autoplay/Mechanic.h"
#include "autoplay/RaceFollower.h"
#include "bench/Bench.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/missions/APelto_Vehicle.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "engine/scene/Container.h"
#include "engine/scene/Scene.h"
#include "vehicle/core/Zelk_CarController.h"
#include "workshop/assembly/ICarController.h"

#include <sys/resource.h>

#include <chrono>

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's frames in order. The index is share times size,
// capped at the last value: of 300 frames, 0.5 reads index 150 and 0.99 index 297. An empty list
// is not allowed, as size() - 1 would wrap round.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

Pelto_GameplayManager& Controller() {
    return *Pelto_GameplayManager::Instance();
}

/// The frames of the race so far, each with and without its picture.
struct Frames {
    // Runs from the same start as `logic`, and therefore includes it. Equal indices in the two
    // lists belong to the same frame.
    std::vector<double> whole;  ///< ms
    std::vector<double> logic;  ///< ms
};

// Stops early when the mission ends, and throws if that leaves fewer than ten frames. A `count`
// below ten would therefore throw every time.
Frames MeasureFrames(autoplay::Player& player, const Pelto_MissionObjective_Race& race, int count) {
    Frames frames;
    for (int i = 0; i < count && Controller().OnMission(); ++i) {
        autoplay::FollowLeader(race);
        // Steering the player's car comes before the clock starts, so it is in neither time.
        const auto start = Clock::now();
        player.RunFrames();
        frames.logic.push_back(MillisecondsSince(start));
        player.Look();
        frames.whole.push_back(MillisecondsSince(start));
    }
    if (frames.whole.size() < 10)
        throw std::runtime_error("The race ended before it could be measured");
    return frames;
}

void SwitchShadowsOn() {
    // Reaches only the cameras alive at this moment, hence the call after the race has started.
    for (Camera* camera : Camera::Live())
        camera->renderShadows = true;
}

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB: 524288 becomes 512 MiB. It is a high-water mark that never
    // falls, so it covers everything the process has done up to the call.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void MeasureRace() {
    const auto processStart = Clock::now();
    // Sets the thread count of Mesa's software rasterizer, which reads it when it starts up, so
    // this has to come before the player exists.
    setenv("LP_NUM_THREADS", "3", 1);
    autoplay::Player player(bench::DataFolder());
    player.Start();
    player.Look();
    bench::Report("start_s", MillisecondsSince(processStart) / 1e3, "s");

    Container::OfScene()->Resolve<Tavrin::Car::ICarController>().AssembleCar();
    player.Wait(1.1f);
    autoplay::Mechanic(player).GetIn();
    Pelto_MissionObjective_Race& race = autoplay::StartFirstRace(player);
    SwitchShadowsOn();
    MeasureFrames(player, race, 30);  // the first pictures fill the caches

    const Frames frames = MeasureFrames(player, race, 300);
    bench::Report("frame_ms_median", Percentile(frames.whole, 0.5), "ms");
    bench::Report("frame_ms_p99", Percentile(frames.whole, 0.99), "ms");
    bench::Report("logic_ms", Percentile(frames.logic, 0.5), "ms");

    // The level changes only after the other frame figures are taken. Ten frames are then run and
    // dropped, so that the cost of the switch stays out of the 200 that count.
    Quality::SetLevel(0);
    MeasureFrames(player, race, 10);
    bench::Report("frame_ms_low", Percentile(MeasureFrames(player, race, 200).whole, 0.5), "ms");
    bench::Report("peak_mib", PeakMebibytes(), "MiB");
}

/// Copies of the last racer, in a line behind and ahead of the grid, so that eight computer cars drive in all.
void AddFollowers(const Pelto_MissionObjective_Race& race, int count) {
    // The race needs at least one racer to copy.
    const Object& last = race.racers.back()->Owner();
    for (int i = 0; i < count; ++i) {
        // The integer division pairs the copies up, 8 m apart: i = 0 to 3 gives -8, 8, -16 and 16
        // m along the racer's heading.
        const float along = 8.f * static_cast<float>(i / 2 + 1) * (i % 2 == 0 ? -1.f : 1.f);
        last.Instantiate(last.Position() + last.Forward() * along + Axis::Up * 0.3f, last.Rotation(), last.Parent());
    }
}

// Runs the race without taking pictures, and compares the time simulated with the time it took.
// The figure counts only if enough computer cars really drove.
void MeasureSimulation() {
    autoplay::Player player(bench::DataFolder());
    autoplay::Mechanic(player).StartInCar();
    Pelto_MissionObjective_Race& race = autoplay::StartFirstRace(player);
    // Fills the field up to eight: three racers get five copies. With eight or more the count is
    // zero or negative and the loop adds none.
    AddFollowers(race, 8 - static_cast<int>(race.racers.size()));
    player.RunFrames(30);

    std::vector<Object*> cars;
    for (Zelk_CarController* car : Scene::FindAll<Zelk_CarController>())
        if (car->Owner().Name().starts_with("Racer"))
            cars.push_back(&car->Owner());
    std::vector<Vec3> last;
    for (const Object* car : cars)
        last.push_back(car->Position());
    std::vector<float> covered(cars.size());

    const auto start = Clock::now();
    int frames = 0;
    for (; frames < 900 && Controller().OnMission(); ++frames) {
        autoplay::FollowLeader(race);
        player.RunFrames();
        for (std::size_t i = 0; i < cars.size(); ++i) {
            // Adds up the way frame by frame, since the straight line from start to end would be
            // short for a car that comes back round.
            covered[i] += Distance(last[i], cars[i]->Position());
            last[i] = cars[i]->Position();
        }
    }
    const double seconds = MillisecondsSince(start) / 1e3;
    const float simulated = static_cast<float>(frames) * player.FrameTime();
    // 2 m/s is 7.2 km/h: over 18 simulated seconds a car has to cover more than 36 m.
    const auto driving = std::ranges::count_if(covered, [&](float metres) { return metres > 2 * simulated; });
    // Goes to stderr, so that stdout holds nothing but figures.
    fmt::print(stderr, "{} computer cars, {} of them driving at over 7 km/h on average, over {:.0f} s\n", cars.size(),
               driving, simulated);
    if (cars.size() < 8 || driving < 8)
        throw std::runtime_error("The figure is void: fewer than eight cars drove");
    // Simulated seconds per real second: 18 s worked through in 6 s gives 3. A race that ends
    // before 900 frames shortens both, so the ratio still holds.
    bench::Report("sim_speed", simulated / seconds, "x");
}

const bench::Group Race({"start_s", "frame_ms_median", "frame_ms_p99", "logic_ms", "frame_ms_low", "peak_mib"},
                        MeasureRace);
const bench::Group Simulation({"sim_speed"}, MeasureSimulation);

}  // namespace
