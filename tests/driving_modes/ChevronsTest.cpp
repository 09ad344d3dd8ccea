#include "driving_modes/MissionTest.h"
#include "driving_modes/missions/Pelto_RacePositioner.h"
#include "driving_modes/routes/ChevronStrip.h"
#include "driving_modes/routes/RaceChevronPathIndicator.h"

using namespace engine;

namespace {

class Chevrons : public MissionTest {
protected:
    /// Each strip lies on the piece of path from its waypoint to the next, counted on from the window's start, and a
    /// strip whose piece runs past the last waypoint is hidden.
    void ExpectWindowAt(int start) {
        const auto& strips = player->Owner().Require<RaceChevronPathIndicator>().Segments();
        ASSERT_FALSE(strips.empty());
        for (int i = 0; i < std::ssize(strips); ++i) {
            const Object& strip = strips[i]->Owner();
            const int piece = start + i;
            if (piece + 1 < Waypoints) {
                EXPECT_TRUE(strip.ActiveSelf()) << i;
                EXPECT_THAT(Flat(strip.Position()), IsNear(Vec3(0, 0, 10 * piece), 1e-3f)) << i;
            } else {
                EXPECT_FALSE(strip.ActiveSelf()) << i;
            }
        }
    }

    int PlayerWaypoint() const { return player->Owner().Require<Pelto_RacePositioner>().currentWaypointIndex; }
};

TEST_F(Chevrons, LieOnThePathAheadOfThePlayerAndEndWithIt) {
    constexpr int Ahead = -3;  // the scene's setting: they begin beside the car
    Begin(*raceMarker);
    CarryTo(*car, 300);
    RunFrames();
    ExpectWindowAt(PlayerWaypoint() + Ahead);

    CarryTo(*car, FinishZ - 10);
    RunFrames();
    ExpectWindowAt(PlayerWaypoint() + Ahead);
}

TEST_F(Chevrons, AreHiddenOnceTheRaceIsOver) {
    Begin(*raceMarker);
    CarryTo(*car, 100);
    controller->MissionCompleted(false);
    RunFrames();
    for (const ChevronStrip* strip : player->Owner().Require<RaceChevronPathIndicator>().Segments())
        EXPECT_FALSE(strip->Owner().ActiveSelf());
}

}  // namespace
