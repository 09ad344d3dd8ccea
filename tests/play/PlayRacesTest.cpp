/*
 * Plays races the way a player would, from the marker on the map to the payout, the failure, the
 * quest and the next run. Most tests start in the car, let `DriveIntoRace` bring it through a
 * marker and the countdown, and then end the race by carrying the car along the waypoints, by
 * shortening the clock or by leaving. They share the gameplay manager, whose state, time limit and
 * last result they read and sometimes set. `CurrentRace` is read only after the manager reports a
 * started race, so the helper has to run first. The frozen-car tests steer with the automatic
 * driver instead of moving the car.
 */
#include "autoplay/Driver.h"
#include "autoplay/Mechanic.h"
#include "content/town/Places.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/core/Pelto_SaveGameManager.h"
#include "driving_modes/missions/APelto_Vehicle.h"
#include "driving_modes/missions/Pelto_Marker.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race_Finisher.h"
#include "driving_modes/missions/Pelto_RacePositioner.h"
#include "driving_modes/routes/ChevronStrip.h"
#include "driving_modes/routes/RaceChevronPathIndicator.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/context/RuntimeServices.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "play/PlayTest.h"
#include "quests/engine/QuestManager.h"
#include "vehicle/aids/Zelk_AeroDynamics.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/effects/Zelk_Lights.h"
#include "vehicle_control/ai/Zelk_AI.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"
#include "workshop/car/CarFreezeController.h"

#include <fstream>

using namespace engine;
using autoplay::Mechanic;

namespace {

using GameState = Pelto_GameStates::GameState;

class PlayRaces : public PlayTest {
protected:
    // Dereferences the instance unchecked, so a scene with a manager has to be loaded before the
    // first call.
    static Pelto_GameplayManager& Controller() { return *Pelto_GameplayManager::Instance(); }
    static Object& Car() { return Mechanic::Car().Owner(); }
    static int Money() { return Tavrin::Services::RuntimeServices::Storage()->GetMoney(); }

    /// Drives the last few metres into the marker of that race, and waits out the countdown.
    Pelto_MissionObjective_Race& DriveIntoRace(std::string_view name) {
        // Looks among inactive objects too, because the marker may not be showing yet; the wait
        // below covers that time.
        const Object& marker = *Scene::FindObject(name, Inactive::Include);
        player.Await("the marker", [&] { return marker.ActiveInHierarchy(); }, 60);
        // Both heights are set to 0, so the direction is level and the car is not pitched up or
        // down when the marker stands higher or lower. The car must not already be on the marker's
        // spot, or there is no direction to take.
        const Vec3 towards = Normalized(Vec3(marker.Position().x, 0, marker.Position().z) -
                                        Vec3(Car().Position().x, 0, Car().Position().z));
        // The car is set 7 short of the marker and then drives 9, so it passes the middle of the
        // ring by about 2. It has to roll in by itself, since the start is what is being tried.
        Zelk::Transport(Mechanic::Car().Controller.Get(), marker.Position() - towards * 7.f + Axis::Up * 0.5f,
                        LookRotation(towards));
        // A few frames let the car drop the half metre to the road before it drives.
        player.RunFrames(10);
        Mechanic(player).DriveAhead(9);
        player.Await("the countdown", [] { return Controller().gameState == GameState::Countdown; }, 3);
        // Waits for the countdown first and the start second, so a race that skips its countdown
        // fails. The race is handed out only after both.
        player.Await("the start", [] { return Controller().gameState == GameState::Started; }, 8);
        return *Controller().CurrentRace();
    }

    /// Carries the player's car along the race's path, a waypoint a frame, until the race is over. Answers how many
    /// waypoints were left when the finish arch began to show.
    std::size_t CarryAlongThePath(const Pelto_MissionObjective_Race& race) {
        const auto& waypoints = race.waypointPath->waypoints;
        std::size_t leftAtReveal = 0;
        // Starts at 1 because each step stands on one waypoint and faces the next. The last
        // waypoint is only ever looked at, never stood on, and a race that ends early stops the
        // loop.
        for (std::size_t i = 1; i < waypoints.size() && Controller().OnMission(); ++i) {
            const Vec3 here = waypoints[i - 1]->Owner().Position();
            const Vec3 next = waypoints[i]->Owner().Position();
            Zelk::Transport(Mechanic::Car().Controller.Get(), here + Axis::Up * 0.6f, LookRotation(next - here));
            // Two frames at each stop let the physics and the race take note of the new place
            // before the next jump.
            player.RunFrames(2);
            // Zero stands for "not seen yet", so only the first sight counts. With 100 waypoints
            // and an arch that appears at step 55, the answer is 45.
            if (!leftAtReveal && ArchShows(race))
                leftAtReveal = waypoints.size() - i;
        }
        player.Await("the finish", [] { return !Controller().OnMission(); }, 10);
        return leftAtReveal;
    }

    // Goes by the renderers' own switch and includes inactive children, so it tells whether the
    // arch is switched on, not whether the camera sees it.
    static bool ArchShows(const Pelto_MissionObjective_Race& race) {
        const auto renderers = race.finisher->Owner().GetAllInChildren<MeshRenderer>(Inactive::Include);
        return std::ranges::any_of(renderers, [](const MeshRenderer* each) { return each->Enabled(); });
    }

    // A scene without the indicator, or one whose strips are all empty or inactive, counts as
    // showing none.
    static bool ChevronsShow() {
        const auto* chevrons = Scene::Find<RaceChevronPathIndicator>();
        return chevrons && std::ranges::any_of(chevrons->Segments(), [](const Ref<ChevronStrip>& strip) {
                   return strip && strip->Owner().ActiveInHierarchy();
               });
    }

    // The half second gives the card time to open, so that a caller can tap its buttons next.
    void Rescue() {
        player.Tap("Rescue");
        player.Wait(0.5f);
    }

    // An up vector with a height of 0.9 is tilted by about 26 degrees, so a car on a slope still
    // passes and one on its side does not.
    static bool IsUpright() { return Car().Up().y > 0.9f; }
};

TEST_F(PlayRaces, AMarkersSignStaysOnTheScreenAsTheCarRollsIntoItsRing) {
    Mechanic(player).StartInCar();
    const Object& marker = *Scene::FindObject("First Race", Inactive::Include);
    player.Await("the marker", [&] { return marker.ActiveInHierarchy(); }, 60);
    const MeshRenderer& sign = marker.Descendant("Sign").Require<MeshRenderer>();
    // Taken once, before the car is moved, so all the stops lie on one straight line to the
    // marker.
    const Vec3 towards =
        Normalized(Vec3(marker.Position().x, 0, marker.Position().z) - Vec3(Car().Position().x, 0, Car().Position().z));
    for (const float away : {30.f, 12.f, 7.f, 3.f}) {
        Zelk::Transport(Mechanic::Car().Controller.Get(), marker.Position() - towards * away + Axis::Up * 0.5f,
                        LookRotation(towards));
        // Leaves the camera time to follow the car after the jump; the projection below depends on
        // where it stands.
        player.Wait(1.5f);
        const Bounds bounds = sign.WorldBounds();
        // Projects the middle of the sign's upper edge. A positive z is in front of the camera,
        // and y runs from 0 at the bottom of the screen to 1 at the top, so the edge has to lie in
        // the upper half.
        const Vec3 top = Camera::Main()->WorldToViewport({bounds.Center().x, bounds.max.y, bounds.Center().z});
        EXPECT_GT(top.z, 0) << away << " m away";
        EXPECT_LT(top.y, 1) << away << " m away";
        EXPECT_GT(top.y, 0.5f) << away << " m away";
        if (away == 30)
            EXPECT_NEAR(sign.Owner().LocalScale().x, 1, 1e-3f) << "at its full size from afar";
    }
}

TEST_F(PlayRaces, AMarkerStartsANewRouteWithItsGridAndAWinPaysOnceIntoTheSavedGame) {
    // The earlier run hands back the money it should have saved. Only the second start, after it,
    // shows whether that reached the saved game.
    const int expected = InEarlierRun([&] {
        Mechanic(player).StartInCar();
        Mechanic(player).DriveAhead(25);
        const int before = Money();

        Pelto_MissionObjective_Race& race = DriveIntoRace("First Race");
        const Vec3 firstEnd = race.waypointPath->waypoints.back()->Owner().Position();
        // The grid has one place more than there are computer racers, which leaves one for the
        // player.
        EXPECT_EQ(race.positioners.size(), race.racers.size() + 1);
        for (const APelto_Vehicle* racer : race.racers)
            EXPECT_LT(Distance(racer->Owner().Position(), Car().Position()), 30) << "on the grid";
        EXPECT_TRUE(player.Sees("Leave Race"));
        EXPECT_FALSE(player.Sees("Taxi"));
        EXPECT_TRUE(ChevronsShow());
        // The percentage is rounded up for the label, so 0.2 reads as 1.
        EXPECT_TRUE(player.Reads(Format("{0} / {1}", CeilToInt(race.percentage), race.percentageOver)));
        EXPECT_FALSE(ArchShows(race));

        // Copied before the finish, because the next run of the same race carries another reward.
        const int reward = race.reward;
        const std::size_t leftAtReveal = CarryAlongThePath(race);
        EXPECT_GT(leftAtReveal, 40u) << "the arch shows well before the finish";
        EXPECT_TRUE(Controller().LastMissionSuccess());
        player.Wait(2);
        // Compared exactly and after a pause: a second payment would give twice the reward on top.
        EXPECT_EQ(Money(), before + reward);
        EXPECT_FALSE(player.Sees("Leave Race"));

        // The next run of the same race is on another route, for twice the money.
        Pelto_MissionObjective_Race& again = DriveIntoRace("First Race");
        EXPECT_EQ(again.reward, 2 * reward);
        EXPECT_NE(again.waypointPath->waypoints.back()->Owner().Position(), firstEnd);
        // Ends the second race as a failure, so it pays nothing and the expected sum stays at one
        // reward.
        Controller().MissionCompleted(false);
        return before + reward;
    });
    player.Start();
    EXPECT_EQ(Money(), expected);
}

TEST_F(PlayRaces, LosingRunningOutOfTimeAndLeavingEachFailAndTheRaceCanBeDrivenAgain) {
    Mechanic(player).StartInCar();
    Mechanic(player).DriveAhead(25);
    const int before = Money();

    // Out of time: nobody moves the player.
    Pelto_MissionObjective_Race& race = DriveIntoRace("Second Race");
    // Shortens the running clock instead of sitting through the whole limit.
    Controller().timeLimit = 2;
    player.Await("the time out", [] { return !Controller().OnMission(); }, 5);
    EXPECT_FALSE(Controller().LastMissionSuccess());

    // Leaving, by the button in the car.
    DriveIntoRace("Second Race");
    player.Tap("Leave Race");
    player.RunFrames();
    EXPECT_FALSE(Controller().OnMission());
    EXPECT_FALSE(Controller().LastMissionSuccess());

    // Beaten: the player keeps well behind the leading racer.
    DriveIntoRace("Second Race");
    // Each frame puts the car 40 behind the first racer, so that racer reaches the finish before
    // it. `race` comes from the first start, so this relies on the manager using the same race
    // object each time.
    while (Controller().OnMission()) {
        const Object& leader = race.racers.front()->Owner();
        Zelk::Transport(Mechanic::Car().Controller.Get(), leader.Position() - leader.Forward() * 40.f + Axis::Up * 4.f,
                        leader.Rotation());
        player.RunFrames();
    }
    EXPECT_FALSE(Controller().LastMissionSuccess());
    // Three failed attempts neither pay nor cost anything.
    EXPECT_EQ(Money(), before);
    EXPECT_TRUE(player.Sees("Taxi"));
}

TEST_F(PlayRaces, TheShowroomsSignIsHiddenForTheRaceAndItsTriggerStays) {
    Mechanic(player).StartInCar();
    const Object& showroom = *Scene::FindObject("Showroom Marker", Inactive::Include);
    const Object& sign = showroom.Descendant("Sign");
    player.RunFrames();
    EXPECT_TRUE(sign.ActiveInHierarchy());

    DriveIntoRace("First Race");
    EXPECT_FALSE(sign.ActiveInHierarchy());
    EXPECT_FALSE(showroom.Descendant("Ring").ActiveInHierarchy());
    // Only the sign and the ring go; the object that holds them has to stay active, or its trigger
    // would go with them.
    EXPECT_TRUE(showroom.ActiveInHierarchy());

    player.Tap("Leave Race");
    player.RunFrames(2);
    EXPECT_TRUE(sign.ActiveInHierarchy());
}

TEST_F(PlayRaces, OnlyAWonRaceCompletesItsQuest) {
    Mechanic(player).StartInCar();
    namespace Q = Tavrin::Quests;
    // Everything before the races, as the quests saw it done.
    for (const Tavrin::Car::InstalledDetail* slot : Mechanic::Car().Slots())
        Q::QuestEventBus::Publish(Q::QuestEvents::DetailGrabbed, slot->ID);
    for (const char* name : {"TaxiModeEntered", "TaxiTripCompleted", "TaxiModeExited"})
        Q::QuestEventBus::Publish(name);
    // The purchase comes before the box is taken and unpacked, in the order a player would do it.
    Q::QuestEventBus::Publish(Q::QuestEvents::DetailPurchased, "Carburettor");
    for (const char* name : {Q::QuestEvents::BoxTakenFromTrunk, Q::QuestEvents::BoxUnpacked})
        Q::QuestEventBus::Publish(name, "Carburettor");
    Q::QuestManager& quests = *Scene::Find<Q::QuestManager>();
    // Answers "none" when no quest is active, so a finished chain gives a readable mismatch
    // instead of reading an empty optional.
    const auto quest = [&] { return quests.ActiveQuestId() ? *quests.ActiveQuestId() : std::string("none"); };
    player.RunFrames(2);
    // Stops here if the chain did not arrive at the first race, since the checks below would say
    // nothing about it.
    ASSERT_EQ(quest(), "race_first");
    Mechanic(player).DriveAhead(25);

    DriveIntoRace("First Race");
    player.Tap("Leave Race");
    // The quests get a few frames to react to the end of the race, so that a wrong completion has
    // time to show.
    player.RunFrames(3);
    EXPECT_EQ(quest(), "race_first") << "a race left";
    EXPECT_FALSE(quests.CompletedQuestIds().contains("race_first"));

    DriveIntoRace("First Race");
    Controller().timeLimit = 1;
    player.Await("the time out", [] { return !Controller().OnMission(); }, 5);
    player.RunFrames(3);
    EXPECT_EQ(quest(), "race_first") << "a race run out of time";
    EXPECT_FALSE(quests.CompletedQuestIds().contains("race_first"));

    CarryAlongThePath(DriveIntoRace("First Race"));
    ASSERT_TRUE(Controller().LastMissionSuccess());
    player.RunFrames(3);
    EXPECT_TRUE(quests.CompletedQuestIds().contains("race_first"));
    EXPECT_EQ(quest(), "race_second");
}

/// The first race, driven from the workshop in the stock car once it has frozen through.
struct PlayFirstRaceFrozen : PlayRaces {
    bool WinsAt(const autoplay::Pace& pace) {
        Mechanic(player).StartInCar();
        Mechanic(player).DriveAhead(25);
        Mechanic(player).Stop();
        // The car stands still until it reports itself frozen, so both paces start from the same
        // condition.
        player.Await("the frost", [] { return Car().Require<Tavrin::Car::CarFreezeController>().IsFrozen(); }, 120);
        autoplay::Driver driver(player);
        // Driving stops as soon as the mission begins, which is before the countdown is over; the
        // start is awaited separately.
        driver.DriveTo(Tavrin::Town::Places::RaceMarker(0).position,
                       {.until = [] { return Controller().OnMission(); }});
        player.Await("the start", [] { return Controller().gameState == GameState::Started; }, 20);
        driver.Follow(*Controller().CurrentRace()->waypointPath,
                      {.pace = pace, .until = [] { return !Controller().OnMission(); }, .seconds = 200});
        return Controller().LastMissionSuccess();
    }
};

TEST_F(PlayFirstRaceFrozen, ADecentPlayerWins) {
    EXPECT_TRUE(WinsAt(autoplay::RacingPace));
}

TEST_F(PlayFirstRaceFrozen, ACarelessOneLoses) {
    // Names only the top speed; the rest of the pace keeps its defaults.
    EXPECT_FALSE(WinsAt({.topSpeed = 45}));
}

/// A driving profile that the game did not write.
struct PlayRacesFromABadProfile : PlayRaces, testing::WithParamInterface<const char*> {};

TEST_P(PlayRacesFromABadProfile, StillGivesAPlayableGame) {
    // The temporary stream closes at the end of the statement, so the profile is on disk before
    // the game starts and reads it.
    std::ofstream(dataFolder.Path() + std::string(Pelto_SaveGameManager::SaveFileName)) << GetParam();
    Mechanic(player).StartInCar();
    Mechanic(player).DriveAhead(25);
    const int money = Money();
    Pelto_MissionObjective_Race& race = DriveIntoRace("First Race");
    CarryAlongThePath(race);
    EXPECT_TRUE(Controller().LastMissionSuccess());
    EXPECT_GT(Money(), money);
    // Takes the load error out of the log if there is one. The result is ignored because not
    // having one is fine too.
    std::ignore = log.TakeError("[Pelto_SaveGameManager] Failed to load: ");
}

// Besides text that is no JSON object, there is well-formed JSON whose numbers are out of range,
// which parses and has to be caught later.
INSTANTIATE_TEST_SUITE_P(Profiles, PlayRacesFromABadProfile,
                         testing::Values("", "{\"playerMoney\": ", "[1, 2]",
                                         R"({"playerMoney": -5, "selectedVehicle": 99, "selectedScene": -3,
                                             "audioVolume": 40, "ownedVehicles": [7, -1]})"));

TEST_F(PlayRaces, PauseStopsTheClockUntilTheGameResumes) {
    Mechanic(player).StartInCar();
    Mechanic(player).DriveAhead(25);
    DriveIntoRace("First Race");
    player.Tap("Pause");
    const float left = Controller().timeLimit;
    player.Wait(2);
    // Exact equality is meant: a paused clock is not touched at all.
    EXPECT_EQ(Controller().timeLimit, left);
    player.Tap("Resume");
    player.Wait(1);
    // One second of play has to take at least half a second off, so a limit of 90 must be below
    // 89.5.
    EXPECT_LT(Controller().timeLimit, left - 0.5f);
    Controller().MissionCompleted(false);
}

TEST_F(PlayRaces, TheRescueRightsACarFromItsRoofOnlyAfterTheWholeCard) {
    Mechanic(player).StartInCar();
    Mechanic(player).DriveAhead(25);
    Mechanic(player).Stop();
    // The car's own aids would right it after a while; here only the rescue may.
    Car().GetInChildren<Zelk_AeroDynamics>()->autoReset = false;
    const Vec3 place = Car().Position();
    // The half turn is multiplied on the right, so the car rolls about its own length and keeps
    // its heading. The lift gives the roof room to clear the road.
    Zelk::Transport(Mechanic::Car().Controller.Get(), place + Axis::Up * 1.5f,
                    Car().Rotation() * AngleAxis(180, Axis::Forward));
    player.Wait(2);
    ASSERT_FALSE(IsUpright());
    // Measured after the fall, since the car may slide before it rests.
    const Vec3 onItsRoof = Car().Position();

    Rescue();
    player.Tap("Close");
    player.Wait(1);
    EXPECT_LT(Distance(Car().Position(), onItsRoof), 0.3f) << "a card closed early moves nothing";
    EXPECT_FALSE(IsUpright());

    player.Wait(5);
    Rescue();
    // With the half second in `Rescue`, the card has 4.5 seconds to run its course untouched.
    player.Wait(4);
    EXPECT_TRUE(IsUpright());
    EXPECT_LT(Distance(Car().Position(), onItsRoof), 16) << "it stays near where it was";
    // Upright is not enough; the car must also drive away.
    Mechanic(player).DriveAhead(10);
}

TEST_F(PlayRaces, TheComputerCarsDriveWithTheirHeadlightsOnAfterDarkOnly) {
    player.Start({.scene = "Gameplay"});
    // `Start` has already loaded the day scene, so only the night one is loaded in the loop.
    for (const auto& [scene, night] : {std::pair{"Gameplay", false}, std::pair{"FreeDrive", true}}) {
        if (night) {
            Scene::Load(scene);
            player.AwaitScene(scene, 30);
        }
        player.RunFrames(3);
        // Counted because a scene without computer cars would pass the check in the loop without
        // testing anything.
        int cars = 0;
        for (Zelk_AI* driver : Scene::FindAll<Zelk_AI>(Inactive::Include)) {
            ++cars;
            EXPECT_EQ(driver->CarController()->Lights()->lowBeamHeadlights, night)
                << driver->Owner().Name() << " in " << scene;
        }
        EXPECT_GE(cars, 6) << "the racers, the getaway car and the police, in " << scene;
    }
}

}  // namespace
