/*
 * Plays checkpoint, cone and pursuit missions through to success or failure with simulated cars.
 * The fixture adds one of each to the mission scene, and a test hands one to the controller, moves
 * the player's car onto its targets, and reads the percentage, clock, HUD text and result. A
 * second car is sent over the same targets to show that it counts for nothing. The missions share
 * one controller, so a test that plays several lets each end before the next begins.
 */
#include "content/vehicles/SaloonVehicle.h"
#include "driving_modes/MissionTest.h"
#include "driving_modes/missions/Pelto_MissionObjectiveManager.h"
#include "driving_modes/missions/Pelto_MissionObjective_Checkpoint.h"
#include "driving_modes/missions/Pelto_MissionObjective_CheckpointItem.h"
#include "driving_modes/missions/Pelto_MissionObjective_Pursuit.h"
#include "driving_modes/missions/Pelto_MissionObjective_Pursuit_Vehicle.h"
#include "driving_modes/missions/Pelto_MissionObjective_Trailblazer.h"
#include "driving_modes/missions/Pelto_MissionObjective_TrailblazerItem.h"
#include "driving_modes/missions/Pelto_MissionPlaces.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "vehicle_control/ai/Zelk_AI.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

using namespace engine;
using namespace testing;

namespace {

/// The mission scene with three more missions at x = 100: four gates along z, four cones along z, and a target car on
/// a path along z. Each starts at once, with a minute on the clock.
class Errands : public MissionTest {
protected:
    static constexpr float Spacing = 40;

    Errands() {
        Scene::Assemble([this] {
            auto& missions = *Pelto_MissionObjectiveManager::Instance();
            checkpoints = AddMission(missions.CreateNewMissionObjective<Pelto_MissionObjective_Checkpoint>());
            for (int i = 0; i < 4; ++i)
                AddGate(*checkpoints, i);
            cones = AddMission(missions.CreateNewMissionObjective<Pelto_MissionObjective_Trailblazer>());
            for (int i = 0; i < 4; ++i)
                AddCone(*cones, i);
            pursuit = AddMission(missions.CreateNewMissionObjective<Pelto_MissionObjective_Pursuit>());
            AddTarget(*pursuit);
            Object& other = Object::Create("Stranger");
            // Far from the gates and cones, so the second car touches none until a test puts it
            // there.
            other.SetPosition({-150, 0, 0});
            stranger = &AddSaloon(other);
        });
        RunFrames(3);
    }

    template <class Objective>
    static Objective* AddMission(Objective& objective) {
        // Replaces what the manager sets on creation, where missions wait for a countdown and have
        // their own times. Starting at once is what lets Start get by with two frames.
        objective.startMissionInstantly = true;
        objective.timeLimited = true;
        objective.time = 60;
        objective.rewardPlayer = false;
        return &objective;
    }

    static void AddGate(Pelto_MissionObjective_Checkpoint& mission, int index) {
        // Indexes 0 to 3 stand at z = 40, 80, 120 and 160.
        Object& gate = mission.Owner().AddChild("Gate", {100, 0, Spacing * float(index + 1)});
        // The centre is raised by half the height, so the trigger rests on the ground; its 16 m
        // width catches a car that is slightly off the line.
        AddBoxTrigger(gate, {16, 4, 2}, {0, 2, 0});
        // The last gate gives no time, which the end of the gate test relies on.
        gate.Add<Pelto_MissionObjective_CheckpointItem>().addSecondsOnPass = index != 3;
    }

    static void AddCone(Pelto_MissionObjective_Trailblazer& mission, int index) {
        Object& cone = mission.Owner().AddChild("Cone", {100, 0, Spacing * float(index + 1)});
        cone.Add<Rigidbody>().mass = 1;
        // The cone starts as a trigger, so a car can enter it without being stopped; it turns
        // solid only once it is hit.
        AddBoxTrigger(cone, {0.6f, 0.8f, 0.6f}, {0, 0.4f, 0});
        cone.Add<Pelto_MissionObjective_TrailblazerItem>();
    }

    static Zelk_CarController& AddSaloon(Object& root) {
        Tavrin::Content::VehicleDescription description = Tavrin::Content::SaloonDescription();
        description.dressWheel = nullptr;
        return Tavrin::Content::BuildVehicle(root, description).car;
    }

    static void AddTarget(Pelto_MissionObjective_Pursuit& mission) {
        mission.waypointPath = mission.Owner().AddChild("Path").Add<Zelk_AIWaypointsContainer>();
        // The path runs from z = 0 to z = 590, so the target, which starts at z = 20, has a long
        // way to drive.
        for (int i = 0; i < 60; ++i)
            mission.waypointPath->AddWaypoint("Waypoint", {200, 0.5f, 10.f * float(i)});
        Object& root = mission.Owner().AddChild("Target", {200, 0, 20});
        Tavrin::Content::VehicleDescription description = Tavrin::Content::SaloonDescription();
        description.dressWheel = nullptr;
        Tavrin::Content::BuildVehicle(root, description).AddAddon<Zelk_AI>("Driver");
        root.Add<Pelto_MissionObjective_Pursuit_Vehicle>().damageMP = 30;
    }

    void Start(APelto_Mission& mission) {
        controller->BeginMission(mission);
        // Gives the mission time to begin before a test looks at it or moves a car.
        RunFrames(2);
    }

    Pelto_MissionObjective_Checkpoint* checkpoints = nullptr;
    Pelto_MissionObjective_Trailblazer* cones = nullptr;
    Pelto_MissionObjective_Pursuit* pursuit = nullptr;
    Zelk_CarController* stranger = nullptr;  ///< another car, which counts for nothing
};

TEST_F(Errands, GatesCountInOrderAddTheirTimeAndCompleteTheRun) {
    Start(*checkpoints);
    EXPECT_EQ(hud->percentageText->Text(), "0 / 100");
    EXPECT_THAT(checkpoints->currentTarget, IsNear(Vec3(100, 0, Spacing), 0.01f));

    // The second car goes through first, while the gate is still open, so a gate that accepted any
    // car would be caught.
    Put(*stranger, {100, 0, Spacing});
    EXPECT_FALSE(checkpoints->checkpoints[0]->passed);

    const float timeBefore = controller->timeLimit;
    Put(*car, {100, 0, Spacing});
    EXPECT_EQ(checkpoints->percentage, 25);
    EXPECT_THAT(checkpoints->currentTarget, IsNear(Vec3(100, 0, 2 * Spacing), 0.01f));
    EXPECT_EQ(hud->percentageText->Text(), "25 / 100");
    // One gate of four makes 25 percent and adds a second. The tolerance is there because frames
    // pass while the car is put in place.
    EXPECT_NEAR(controller->timeLimit, timeBefore + 1, 0.1f);

    Put(*car, {100, 0, 2 * Spacing});
    Put(*car, {100, 0, 3 * Spacing});
    const float beforeLast = controller->timeLimit;
    Put(*car, {100, 0, 4 * Spacing});
    EXPECT_FALSE(controller->OnMission());
    EXPECT_TRUE(controller->LastMissionSuccess());
    // The limit rises by a second at the other gates, so a rise of under half a second means that
    // this one added nothing.
    EXPECT_LT(controller->timeLimit, beforeLast + 0.5f);
    EXPECT_FALSE(checkpoints->Owner().ActiveSelf());
}

TEST_F(Errands, AGateMovedDuringARunIsBackForTheNext) {
    Start(*checkpoints);
    Object& gate = checkpoints->checkpoints[1]->Owner();
    // Moves the second gate away from its place in mid-run; by the time the next run has begun it
    // must be back at z = 80.
    gate.SetPosition({0, 0, 0});
    Put(*car, {100, 0, Spacing});
    controller->MissionCompleted(false);
    // Takes the car out of the first gate, which it would otherwise pass again as soon as the new
    // run starts.
    Put(*car, {-100, 0, 0});
    Start(*checkpoints);
    EXPECT_THAT(gate.Position(), IsNear(Vec3(100, 0, 2 * Spacing), 0.01f));
    EXPECT_FALSE(checkpoints->checkpoints[0]->passed);
}

TEST_F(Errands, TheCarKnocksConesFlyingAndTheLastOneWins) {
    Start(*cones);
    Pelto_MissionObjective_TrailblazerItem& first = *cones->obstacles[0];
    Put(*stranger, {100, 0, Spacing});
    EXPECT_FALSE(first.collided);

    Put(*car, {100, 0, Spacing - 6});
    ASSERT_TRUE(RunUntil(
        [&] {
            // Sets the speed anew at each check, so the car still does 8 m/s on contact. Two
            // seconds at that speed cover 16 m, well over the 6 m to the cone.
            car->Rigid()->SetVelocity({0, 0, 8});
            return first.collided;
        },
        2));
    // The hit turns the cone from a fixed trigger into a solid, moving body, so that it can fly
    // off and land.
    EXPECT_FALSE(first.rigid->IsKinematic());
    EXPECT_FALSE(first.col->IsTrigger());
    // A kilogram of cone, sent up at 3 m/s and away from the car.
    EXPECT_NEAR(first.rigid->Velocity().y, 3, 0.1f);
    EXPECT_GT(first.rigid->Velocity().z, 2);
    EXPECT_EQ(cones->percentage, 25);

    // Puts the car 1.5 m short of each remaining cone, at z = 78.5, 118.5 and 158.5, near enough
    // for its body to reach them without driving.
    for (int i = 1; i < 4; ++i)
        Put(*car, {100, 0, Spacing * float(i + 1) - 1.5f});
    EXPECT_TRUE(controller->LastMissionSuccess());
    // Once the run is won, the knocked cone is back in its place and fixed again, ready for
    // another run.
    EXPECT_TRUE(first.rigid->IsKinematic());
    EXPECT_THAT(first.Owner().Position(), IsNear(Vec3(100, 0, Spacing), 0.01f));
}

TEST_F(Errands, TheTargetWaitsForTheStartAndItsWreckWins) {
    // The mission's object is off until it begins, so the search has to include inactive objects.
    auto& target = *pursuit->Owner().GetInChildren<Pelto_MissionObjective_Pursuit_Vehicle>(Inactive::Include);
    // With a countdown of one second the target must stand without control at first and get it
    // within the two seconds allowed below.
    pursuit->countDown = 1;
    pursuit->startMissionInstantly = false;
    controller->BeginMission(*pursuit);
    RunFrames(5);
    EXPECT_FALSE(target.CarController()->canControl);
    ASSERT_TRUE(RunUntil([&] { return target.CarController()->canControl; }, 2));

    target.damage = 37.5f;
    RunFrames(2);
    EXPECT_EQ(pursuit->percentage, 37.5f);
    // The mission keeps the exact 37.5, and only the text is rounded.
    EXPECT_EQ(hud->percentageText->Text(), "38 / 100");
    EXPECT_THAT(pursuit->currentTarget, IsNear(target.Owner().Position(), 0.01f));

    // The slow hit has the larger impulse and still does no damage, so speed decides whether a hit
    // counts. The fast one brings 37.5 to exactly 100, which completes the mission on the next
    // frame.
    target.OnCollisionEnter({.relativeVelocity = {4, 0, 0}, .impulse = {50000, 0, 0}});
    EXPECT_EQ(target.damage, 37.5f);
    target.OnCollisionEnter({.relativeVelocity = {12, 0, 0}, .impulse = {30000, 0, 0}});
    EXPECT_EQ(target.damage, 100);
    RunFrames();
    EXPECT_TRUE(controller->LastMissionSuccess());

    controller->BeginMission(*pursuit);
    RunFrames(3);
    EXPECT_EQ(target.damage, 0);
    // A new run repairs the target and returns it to its start; the tolerance leaves room for it
    // to settle or roll a little in three frames.
    EXPECT_THAT(Flat(target.Owner().Position()), IsNear(Vec3(200, 0, 20), 0.3f));
}

TEST_F(Errands, RunningOutOfTimeFailsEveryKind) {
    for (APelto_Mission* mission : std::initializer_list<APelto_Mission*>{checkpoints, cones, pursuit}) {
        // One second on the clock, with up to two to wait. Each mission has to end here before the
        // next is started.
        mission->time = 1;
        Start(*mission);
        ASSERT_TRUE(RunUntil([&] { return !controller->OnMission(); }, 2));
        EXPECT_FALSE(controller->LastMissionSuccess());
    }
}

TEST_F(Errands, APursuitWithoutItsTargetSaysSoAndRunsOnTheClock) {
    // Destroyed at once, so the target is already gone when the mission begins and looks for it.
    // The mission logs the error and stays in progress.
    pursuit->Owner().Descendant("Target").DestroyNow();
    Start(*pursuit);
    EXPECT_TRUE(log.TakeError("Pursuit vehicle is not selected"));
    EXPECT_TRUE(controller->OnMission());
}

TEST_F(Errands, EachKindIsCreatedWithItsOwnCallAndClock) {
    auto& missions = *Pelto_MissionObjectiveManager::Instance();
    // Needs newly created missions, because the fixture has overwritten the clock and start
    // settings of its own three.
    const auto expect = [](const APelto_Mission& mission, std::string_view name, std::string_view call, float time) {
        SCOPED_TRACE(name);
        EXPECT_EQ(mission.Owner().Name(), name);
        EXPECT_FALSE(mission.Owner().ActiveSelf());
        EXPECT_EQ(mission.misssionStartInfo, call);
        EXPECT_EQ(mission.time, time);
        EXPECT_TRUE(mission.timeLimited);
        EXPECT_FALSE(mission.startMissionInstantly);
    };
    expect(missions.CreateNewMissionObjective<Pelto_MissionObjective_Race>(), "Pelto_Mission_Race", "Win The Race!",
           135);
    expect(missions.CreateNewMissionObjective<Pelto_MissionObjective_Trailblazer>(), "Pelto_Mission_Trailblazer",
           "Hit All Cones Before The Time Runs Out!", 10);
    expect(missions.CreateNewMissionObjective<Pelto_MissionObjective_Checkpoint>(), "Pelto_Mission_Checkpoint",
           "Pass All Checkpoints Before The Time Runs Out!", 15);
    expect(missions.CreateNewMissionObjective<Pelto_MissionObjective_Pursuit>(), "Pelto_Mission_Pursuit",
           "Take Him Out!", 135);
}

}  // namespace
