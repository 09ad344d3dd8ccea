/*
 * Plays the driving missions and the police chase in the running game, with checks on music,
 * minimap, volumes and picture quality. A test starts in the car, then either drives into trouble
 * with the police or enters a mission by its marker, and steers with Driver until a condition on
 * the game's state ends the drive. The outcome is read from the gameplay manager and the player's
 * status, which are shared by the whole scene. Mission tests play the same mission twice, once to
 * win and once idle until time runs out, so an earlier mission must have ended before the next
 * marker is entered.
 */
#include "autoplay/Driver.h"
#include "autoplay/Mechanic.h"
#include "autoplay/TownRoute.h"
#include "content/sounds/Music.h"
#include "content/town/Places.h"
#include "driving_modes/core/Pelto.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/missions/Pelto_AI_Cop.h"
#include "driving_modes/missions/Pelto_ArrowIndicator.h"
#include "driving_modes/missions/Pelto_CopsManager.h"
#include "driving_modes/missions/Pelto_Marker.h"
#include "driving_modes/missions/Pelto_MinimapManager.h"
#include "driving_modes/missions/Pelto_Minimap_Camera.h"
#include "driving_modes/missions/Pelto_MissionObjective_Checkpoint.h"
#include "driving_modes/missions/Pelto_MissionObjective_CheckpointItem.h"
#include "driving_modes/missions/Pelto_MissionObjective_Pursuit.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "driving_modes/missions/Pelto_MissionObjective_Trailblazer.h"
#include "driving_modes/missions/Pelto_MissionObjective_TrailblazerItem.h"
#include "driving_modes/ui/Pelto_SoundtrackManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "play/PlayTest.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle_control/traffic/Mirn_CarController.h"
#include "vehicle_control/traffic/Mirn_SceneManager.h"

using namespace engine;
using autoplay::Driver;
using autoplay::Mechanic;
namespace Places = Tavrin::Town::Places;

namespace {

class PlayMissions : public PlayTest {
protected:
    // These accessors look their object up at each call and keep nothing, so they stay right
    // across a restart within a test. They dereference without a check and need a started scene
    // with the player in a car.
    static Pelto_GameplayManager& Controller() { return *Pelto_GameplayManager::Instance(); }
    static Pelto_Player& Status() { return *Controller().player; }
    static Zelk_CarController& Car() { return *Status().CarController(); }

    // Compares the clip the soundtrack source holds now with the tracks of a mood, so it tells
    // which list the music comes from and not which track was picked.
    static bool Playing(const Tavrin::Content::Tracks& mood) {
        const auto& clip = Pelto_SoundtrackManager::Instance->SoundtrackSource().clip;
        return std::ranges::find(mood, clip) != mood.end();
    }

    /// Enters a mission's marker and waits out its countdown.
    template <class Objective>
    Objective& Enter(std::string_view marker) {
        // The marker is handed to the manager directly, without driving there. Inactive markers
        // are included in the search, so a marker that is hidden at the moment is found too.
        Controller().EnteredMarker(Scene::FindObject(marker, Inactive::Include)->Require<Pelto_Marker>());
        player.Await("the start", [] { return Controller().gameState == Pelto_GameStates::GameState::Started; });
        // A cast to a reference throws std::bad_cast when the marker started another kind of
        // mission, so a wrong marker name fails here and not later in the test.
        return dynamic_cast<Objective&>(*Controller().currentMission);
    }

    void AwaitEnd(float seconds) {
        // The condition holds for a win and a loss alike; callers must ask LastMissionSuccess for
        // the outcome.
        player.Await("the mission's end", [] { return !Controller().OnMission(); }, seconds);
    }

    /// Through each place in turn along the town's roads.
    static std::vector<Vec3> RoadsThrough(const std::vector<Vec3>& places) {
        std::vector<Vec3> route;
        // The first leg starts from where the car stands and faces now, so the route has to be
        // made right before it is driven.
        Pose from{Car().Owner().Position(), Car().Owner().Rotation()};
        for (const Vec3& place : places) {
            const std::vector<Vec3> leg = autoplay::TownRoute(from, place);
            route.insert(route.end(), leg.begin(), leg.end());
            // The next leg starts at the end of this one, facing along its last stretch: from (0,
            // 0, 0) to (0, 0, 5) the heading is +z. A leg with fewer than two points gives no
            // direction and leaves the start pose as it was.
            if (leg.size() >= 2)
                from = {leg.back(), LookRotation(Flat(leg.back() - leg[leg.size() - 2]))};
        }
        return route;
    }

    /// From the workshop's door up Lower Avenue, past the police car, and on up Upper Avenue. The town is emptied of
    /// traffic first, which would hold the car back.
    void SpeedPastThePolice() {
        Pelto::ToggleTrafficPermanently(false);
        const std::vector<Vec3> route = RoadsThrough({Tavrin::Town::Roads()[9].PointAt(170, Tavrin::Town::LaneOffset)});
        // The drive stops as soon as the chase begins. The check below tells that case from a
        // route driven to its end unnoticed.
        Driver(player).Follow(route, {.pace = autoplay::RacingPace, .until = [] { return Status().inPursue; }});
        ASSERT_TRUE(Status().inPursue);
    }

    Mechanic mechanic{player};
};

TEST_F(PlayMissions, SpeedingPastThePoliceEndsInAChaseAnArrestAndAFine) {
    mechanic.StartInCar();
    EXPECT_TRUE(player.WaitUntil([] { return Playing(Tavrin::Content::CasualTracks()); }, 2));
    SpeedPastThePolice();
    EXPECT_GE(Status().felony, 25);
    // The chase began during the drive; the soundtrack gets a frame to change over before it is
    // asked.
    player.RunFrames();
    EXPECT_TRUE(Playing(Tavrin::Content::PursuitTracks()));

    // Back to meet the police car, and wait for it there.
    const Object& cop = Pelto_CopsManager::Instance()->allCops[0]->Owner();
    // The goal is the police car's position at the time of the call, while the condition reads
    // both positions afresh. The drive therefore ends within 25 of the car even if it has moved
    // meanwhile.
    Driver(player).DriveTo(cop.Position(),
                           {.until = [&] { return Distance(cop.Position(), Car().Owner().Position()) < 25; }});
    Driver(player).Stop();
    player.Await("the arrest", [] { return Status().busted; }, 40);
    EXPECT_FALSE(Car().canControl);
    // Read after the arrest and before paying, so the difference is the fine alone. Money is
    // whole, so the fraction is cut off: a fine of 120.7 would take 120.
    const int money = Pelto::GetMoney();
    const int fine = TruncateToInt(Status().policeFineMoney);
    EXPECT_GT(fine, 0);
    player.Tap("Pay Fine");
    player.RunFrames(2);
    EXPECT_EQ(Pelto::GetMoney(), money - fine);
    EXPECT_FALSE(Status().busted);
    EXPECT_TRUE(Car().canControl);
    EXPECT_TRUE(player.WaitUntil([] { return !Status().inPursue; }, 2));
}

TEST_F(PlayMissions, ThePoliceGetThroughTheTrafficToAWantedCar) {
    mechanic.StartInCar();
    // Stopped in the lane some way down Lower Avenue behind the police car that waits there, with traffic about.
    const Pose lane = Tavrin::Town::Roads()[8].PoseAt(80, Tavrin::Town::LaneOffset);
    Zelk::Transport(&Car(), lane.position, lane.rotation);
    const auto trafficNear = [] {
        return std::ranges::count_if(Mirn_SceneManager::Instance().allVehicles, [](const Mirn_CarController* car) {
            // The list may hold empty entries, which are not counted.
            return car && Distance(car->Owner().Position(), Car().Owner().Position()) < 150;
        });
    };
    player.Await("traffic about", [&] { return trafficNear() >= 2; }, 30);
    const Pelto_CopsManager& police = *Pelto_CopsManager::Instance();
    // The police car must start more than 50 away, or the arrest would not show that it can make
    // its way through traffic.
    const float start = Distance(police.allCops[0]->Owner().Position(), Car().Owner().Position());
    EXPECT_GT(start, 50);

    // Set directly, so the car is wanted while standing still and the police have to do all the
    // driving.
    Status().felony = 60;
    player.Await("the arrest", [] { return Status().busted; }, 90);
}

TEST_F(PlayMissions, AFastCarGetsAwayFromThePolice) {
    mechanic.StartInCar();
    SpeedPastThePolice();
    const Vec3 farAway = Places::RaceMarker(1).position;
    Driver(player).DriveTo(farAway, {.pace = autoplay::RacingPace, .until = [] { return !Status().inPursue; }});
    EXPECT_FALSE(Status().inPursue);
    // A chase can also end by an arrest, so this tells getting away from being caught.
    EXPECT_FALSE(Status().busted);
    EXPECT_TRUE(player.WaitUntil([] { return Playing(Tavrin::Content::CasualTracks()); }, 2));
}

TEST_F(PlayMissions, TheCheckpointRunIsWonRightAfterARaceAndRunsOutOfTime) {
    mechanic.StartInCar();
    Enter<Pelto_MissionObjective_Race>("First Race");
    // Ends the race at once as lost. Only a mission just finished is needed here, to show that the
    // next one starts and can be won straight after it.
    Controller().MissionCompleted(false);
    player.RunFrames();

    auto& run = Enter<Pelto_MissionObjective_Checkpoint>("Checkpoint Run");
    std::vector<Vec3> gates;
    for (const Pelto_MissionObjective_CheckpointItem* gate : run.checkpoints)
        gates.push_back(gate->Owner().Position());
    // The drive is cut short when the mission ends, whether by the last gate or by the clock, so
    // the outcome is read right away.
    Driver(player).Follow(RoadsThrough(gates),
                          {.pace = autoplay::RacingPace, .until = [] { return !Controller().OnMission(); }});
    EXPECT_TRUE(Controller().LastMissionSuccess());

    Enter<Pelto_MissionObjective_Checkpoint>("Checkpoint Run");
    // Nobody drives this time, so the clock must end the mission. The ten seconds are slack: a run
    // of 60 would be awaited for at most 70.
    AwaitEnd(run.time + 10);
    EXPECT_FALSE(Controller().LastMissionSuccess());
}

TEST_F(PlayMissions, TheConesAreAllKnockedOverInTimeOrNot) {
    mechanic.StartInCar();
    auto& slalom = Enter<Pelto_MissionObjective_Trailblazer>("Cone Slalom");
    // At each one in turn, until it flies.
    for (const Pelto_MissionObjective_TrailblazerItem* cone : slalom.obstacles) {
        const autoplay::Pace careful{.topSpeed = 25, .cornerCut = 0.5f};
        // The second condition matters once time is up: the drives to the remaining cones then end
        // at once instead of chasing cones of a finished mission.
        Driver(player).Follow({cone->Owner().Position()},
                              {.pace = careful, .until = [&] { return cone->collided || !Controller().OnMission(); }});
    }
    EXPECT_TRUE(Controller().LastMissionSuccess()) << slalom.remainingObstacles << " cones left";

    Enter<Pelto_MissionObjective_Trailblazer>("Cone Slalom");
    AwaitEnd(slalom.time + 10);
    EXPECT_FALSE(Controller().LastMissionSuccess());
}

TEST_F(PlayMissions, TheGetawayCarIsRammedToAWreckOrEscapes) {
    mechanic.StartInCar();
    auto& pursuit = Enter<Pelto_MissionObjective_Pursuit>("Getaway Car");
    const Object& target = pursuit.pursuitVehicle->Owner();
    // One hit need not be enough, so the ramming repeats until the mission ends. Running out of
    // time ends the loop as well, which the check after it would catch.
    while (Controller().OnMission()) {
        // Up close behind it, then flat out into its tail, 40 km/h faster than it goes.
        const Vec3 velocity = target.Require<Zelk_CarController>().Rigid()->Velocity();
        Zelk::Transport(&Car(), target.Position() - target.Forward() * 12.f, target.Rotation());
        player.RunFrames();
        // Set after the frame that follows the transport, on top of the target's own velocity: 11
        // m/s is 39.6 km/h of closing speed, whatever the target drives.
        Car().Rigid()->SetVelocity(velocity + target.Forward() * 11.f);
        mechanic.DriveAhead(25);
        mechanic.Stop();
    }
    EXPECT_TRUE(Controller().LastMissionSuccess());

    Enter<Pelto_MissionObjective_Pursuit>("Getaway Car");
    // The same vehicle serves the second attempt, so the damage of the first must be gone, or it
    // would start half wrecked.
    EXPECT_EQ(pursuit.pursuitVehicle->damage, 0);
    AwaitEnd(pursuit.time + 10);
    EXPECT_FALSE(Controller().LastMissionSuccess());
}

TEST_F(PlayMissions, TheMinimapShowsEveryCarAndTheArrowPointsAtTheTarget) {
    mechanic.StartInCar();
    auto& race = Enter<Pelto_MissionObjective_Race>("Second Race");
    player.RunFrames(2);
    EXPECT_TRUE(player.Sees("Minimap"));
    // Gives "none" for a vehicle without an icon, so a missing icon shows up as a readable
    // mismatch and not as a null access.
    const auto iconOf = [](const APelto_Vehicle* vehicle) -> std::string {
        const auto* icon = vehicle->Owner().GetInChildren<Pelto_MinimapItem>();
        return icon ? icon->Owner().Name() : "none";
    };
    EXPECT_EQ(Car().Owner().GetInChildren<Pelto_MinimapItem>()->Owner().Name(), "Player Icon(Clone)");
    for (const APelto_Vehicle* racer : race.racers)
        EXPECT_EQ(iconOf(racer), "Opponent Icon(Clone)");
    for (const Pelto_AI_Cop* cop : Pelto_CopsManager::Instance()->allCops)
        EXPECT_EQ(iconOf(cop), "Police Icon(Clone)");

    Controller().MissionCompleted(false);
    auto& run = Enter<Pelto_MissionObjective_Checkpoint>("Checkpoint Run");
    player.Wait(2);
    const auto* arrow = Scene::Find<Pelto_ArrowIndicator>();
    ASSERT_TRUE(arrow);
    // Heights are dropped from both directions, since only the bearing counts. A dot product above
    // 0.9 allows about 25 degrees between them.
    const Vec3 toTarget = Normalized(Flat(run.currentTarget - arrow->Owner().Position()));
    EXPECT_GT(Dot(Normalized(Flat(arrow->Owner().Forward())), toTarget), 0.9f);

    // The picture takes the scene's light: when night falls it dims instead of glaring.
    const auto& picture = *Scene::FindObject("Minimap")->Descendant("Picture").Get<ui::Image>();
    // A copy, because the picture's own color changes below and is compared with this one.
    const Color before = picture.color;
    for (Environment* environment : Scene::FindAll<Environment>())
        environment->atmosphere = Atmosphere::Night();
    player.RunFrames(2);
    // Red and green must fall by more than 0.2 while blue stays above 0.3: the night tint is dim
    // and bluish, not black.
    EXPECT_LT(picture.color.r, before.r - 0.2f);
    EXPECT_LT(picture.color.g, before.g - 0.2f);
    EXPECT_GT(picture.color.b, 0.3f);
}

TEST_F(PlayMissions, VolumesActAtOnceAndOutliveARestart) {
    const Vec2 volumes = InEarlierRun([&] {
        mechanic.StartInCar();
        player.Tap("Pause");
        // A tap on a slider lands near its middle, hence a volume of about 0.5 with some tolerance
        // for where exactly.
        player.Tap("settings_sound/Slider");
        const float sound = AudioListener::volume;
        player.Tap("settings_music/Slider");
        const auto& music = Pelto_SoundtrackManager::Instance->SoundtrackSource();
        EXPECT_NEAR(sound, 0.5f, 0.1f);
        EXPECT_NEAR(music.volume, 0.5f, 0.1f);
        return Vec2(sound, music.volume);
    });
    mechanic.StartInCar();
    // Compared with the values reached in the earlier run and not with 0.5, so a volume that is
    // merely reset to the middle does not pass.
    EXPECT_FLOAT_EQ(AudioListener::volume, volumes.x);
    EXPECT_FLOAT_EQ(Pelto_SoundtrackManager::Instance->SoundtrackSource().volume, volumes.y);
}

TEST_F(PlayMissions, EachQualityLevelLooksDifferent) {
    mechanic.StartInCar();
    player.Tap("Pause");
    std::vector<Picture> pictures;
    // The order counts: neighbours are compared below, and the last tap leaves the top level,
    // index 3, in force.
    for (const char* level : {"quality_low", "quality_medium", "quality_high", "quality_ultra"}) {
        player.Tap(level);
        player.Wait(0.5f);
        pictures.push_back(player.Look());
    }
    // The mean difference per color channel on the scale of 0 to 255. The bytes are widened to int
    // first, so that 10 minus 12 gives 2 after abs. Both pictures must be of one size.
    const auto difference = [](const Picture& a, const Picture& b) {
        double sum = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i)
            sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
        return sum / double(a.rgba.size());
    };
    for (std::size_t i = 1; i < pictures.size(); ++i)
        EXPECT_GT(difference(pictures[i - 1], pictures[i]), 0.5) << "levels " << i - 1 << " and " << i;
    EXPECT_EQ(Quality::Level(), 3);
}

}  // namespace
