/*
 * Runs a race between the player and two racers by moving the cars along the course by hand. A
 * test begins the race, mostly with the racers parked, carries cars to a given z and reads the
 * ranking, the published events, the money or the drivers' settings. Several tests begin a second
 * run, because what the first leaves behind must not affect it.
 */
#include "driving_modes/MissionTest.h"
#include "driving_modes/missions/APelto_Vehicle.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race_Finisher.h"
#include "driving_modes/missions/Pelto_RacePositioner.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "foundation/context/RuntimeServices.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "vehicle_control/ai/Zelk_AI.h"

using namespace engine;
using namespace testing;

namespace {

class RaceObjective : public MissionTest {
protected:
    /// The racers stay wherever the test puts them.
    void BeginWithParkedRacers() {
        Begin(*raceMarker);
        for (APelto_Vehicle* racer : race->racers)
            racer->SetCanControl(false);
    }

    static Pelto_RacePositioner& Progress(Zelk_CarController& vehicle) {
        return vehicle.Owner().Require<Pelto_RacePositioner>();
    }
    static int Money() { return Tavrin::Services::RuntimeServices::Storage()->GetMoney(); }
};

// Three cars are ranked: at 80 m the player lies between the racers at 60 and 100 and is second.
// In the second run a racer at 40 m is enough to lead, which would fail if the player's 200 m
// still counted.
TEST_F(RaceObjective, RanksThePlayerAfreshInEveryRun) {
    BeginWithParkedRacers();
    CarryTo(Racer(0), 100);
    CarryTo(Racer(1), 60);
    EXPECT_EQ(hud->percentageText->Text(), "3 / 3");
    CarryTo(*car, 80);
    EXPECT_EQ(hud->percentageText->Text(), "2 / 3");
    EXPECT_NEAR(race->currentTarget.z, 105, 5);
    CarryTo(*car, 200);
    EXPECT_EQ(hud->percentageText->Text(), "1 / 3");

    controller->MissionCompleted(false);
    RunFrames();
    EXPECT_FALSE(hud->percentageLabel->ActiveSelf());
    BeginWithParkedRacers();
    EXPECT_THAT(Racer(0).Owner().Position(), IsNear(Vec3(4, 0, 0), 0.3f));
    CarryTo(Racer(0), 40);
    EXPECT_EQ(hud->percentageText->Text(), "2 / 3");
}

TEST_F(RaceObjective, AWinPaysOnceAndRaisesTheStakesWithoutOverflow) {
    // Close enough to the largest int, 2147483647, that the raise after a win would overflow; it
    // stops at that value. The payment itself is made at the old reward.
    constexpr int Reward = 1'500'000'000;
    race->reward = Reward;
    BeginWithParkedRacers();
    const float torque = Racer(0).Engine()->maximumTorqueAsNM;
    CarryTo(*car, FinishZ);

    EXPECT_THAT(published, ElementsAre("RaceStarted Race", "RaceFinished Race"));
    EXPECT_EQ(Money(), Reward);
    EXPECT_EQ(race->reward, std::numeric_limits<int>::max());
    EXPECT_EQ(Racer(0).Engine()->maximumTorqueAsNM, torque * 1.5f);
}

TEST_F(RaceObjective, FinishingAfterARacerLoses) {
    BeginWithParkedRacers();
    // The player has to be near the end before a racer's finish counts: in the test of the arch, a
    // racer on the line is ignored while the player is at 655.
    CarryTo(*car, 900);
    Put(Racer(0), {4, 0, FinishZ});
    EXPECT_TRUE(controller->OnMission());
    CarryTo(*car, FinishZ);
    EXPECT_THAT(published, ElementsAre("RaceStarted Race", "RaceFailed Race"));
    EXPECT_EQ(Money(), 0);
}

// The player waits at 900 and loses once the second racer is in. The next run has to last a full
// second, so finishes left over from the first must be cleared.
TEST_F(RaceObjective, IsLostOnceEveryRacerHasFinishedAndLeavesTheirDriversAsTheyWere) {
    BeginWithParkedRacers();
    CarryTo(*car, 900);
    Put(Racer(0), {4, 0, FinishZ});
    Put(Racer(1), {8, 0, FinishZ});
    EXPECT_THAT(published, ElementsAre("RaceStarted Race", "RaceFailed Race"));
    EXPECT_EQ(race->racers[0]->AI()->maxThrottle, 1);
    EXPECT_EQ(race->racers[0]->AI()->agressiveness, 2);

    Begin(*raceMarker);
    RunFor(1);
    EXPECT_TRUE(controller->OnMission());
}

TEST_F(RaceObjective, KeepsRacersNearThePlayer) {
    struct Case {
        float lead, kmh, throttle, deceleration;
    };
    BeginWithParkedRacers();
    // Throttle falls as the lead grows, from 1.2 at 15 m behind to 0.3 at 30 m ahead. Braking also
    // depends on speed: 30 m ahead at 72 km/h, or 20 m/s, one frame slows the racer at 12 m/s per
    // second, but at 20 km/h not at all.
    for (const Case& each : {Case{30, 72, 0.3f, 12}, Case{22.5f, 72, 0.4f, 3}, Case{22.5f, 34, 0.4f, 0},
                             Case{14, 72, 0.85f, 0}, Case{-15, 72, 1.2f, 0}, Case{30, 20, 0.3f, 0}}) {
        SCOPED_TRACE(Format("{0} m ahead at {1} km/h", each.lead, each.kmh));
        const float speed = each.kmh / KmhPerMps;
        Progress(Racer(0)).totalDistance = Progress(*car).totalDistance + each.lead;
        Racer(0).speed = each.kmh;
        Racer(0).Rigid()->SetVelocity({0, 0, speed});
        race->BalanceAndUnstuckRacers(*player);
        EXPECT_NEAR(race->racers[0]->AI()->maxThrottle, each.throttle, 1e-4f);
        EXPECT_NEAR(Racer(0).Rigid()->Velocity().z, speed - each.deceleration * FrameTime, 1e-3f);
    }
}

// With engine and driver off the racer can't free itself. It is still there after 2.7 s and back
// on the path after 3.3 s, so the wait ends between the two.
TEST_F(RaceObjective, PutsAStuckRacerBackOnItsPath) {
    Begin(*raceMarker);
    race->racers[0]->AI()->SetEnabled(false);
    Racer(0).KillEngine();
    Racer(1).canControl = false;
    Put(Racer(0), {60, 0, 0});
    const float nextZ = Progress(Racer(0)).currentWaypoint->Position().z;
    RunFor(2.7f);
    EXPECT_NEAR(Racer(0).Owner().Position().x, 60, 1);
    RunFor(0.6f);
    EXPECT_THAT(Flat(Racer(0).Owner().Position()), IsNear(Vec3(0, 0, nextZ), 0.5f));
}

TEST_F(RaceObjective, TheLastLegCountsOnceUnlessThePathLoops) {
    BeginWithParkedRacers();
    Pelto_RacePositioner& progress = Progress(Racer(0));
    progress.loopWaypoints = false;
    // Waypoints are 10 m apart, so the car stops 5 m before the last. Half a second there must
    // complete the distance once, not add the final leg in each frame.
    CarryTo(Racer(0), 10 * (Waypoints - 1) - 5);
    RunFor(0.5f);
    EXPECT_NEAR(progress.totalDistance, 10 * (Waypoints - 1), 0.1f);

    Progress(Racer(1)).currentWaypointIndex = Waypoints - 1;
    Put(Racer(1), {8, 0, 10 * (Waypoints - 1)});
    EXPECT_EQ(Progress(Racer(1)).currentWaypointIndex, 0);
}

TEST_F(RaceObjective, TheArchFadesInWithFiftyWaypointsToGoInEveryRun) {
    const auto& arch = race->finisher->Owner().Require<MeshRenderer>();
    for (int run = 0; run < 2; ++run) {
        BeginWithParkedRacers();
        // Between 655 and 665 the waypoints left drop to fifty. A racer already on the line is
        // ignored before that and counted afterwards, without being moved again.
        CarryTo(*car, 655);
        Put(Racer(0), {4, 0, FinishZ});
        EXPECT_FALSE(arch.Enabled());
        EXPECT_FALSE(race->racers[0]->finished);

        CarryTo(*car, 665);
        RunFor(0.45f);
        EXPECT_TRUE(arch.Enabled());
        EXPECT_TRUE(race->racers[0]->finished);
        EXPECT_NEAR(arch.ShownMaterial().color.a, 0.5f, 0.1f);
        // The fade must leave the shared material opaque, or it would show wherever else that is
        // used.
        EXPECT_EQ(arch.SharedMaterial()->color.a, 1);
        controller->MissionCompleted(false);
        RunFrames();
    }
}

TEST_F(RaceObjective, APlayerWhoStraysIsBroughtBackOnlyDuringARace) {
    BeginWithParkedRacers();
    Put(*car, {-150, 0, 0});
    RunFor(3.1f);
    EXPECT_NEAR(car->Owner().Position().x, 0, 0.5f);

    controller->MissionCompleted(false);
    Begin(*errandMarker);
    Put(*car, {-150, 0, 0});
    RunFor(4);
    EXPECT_NEAR(car->Owner().Position().x, -150, 0.5f);
}

}  // namespace
