/*
 * Runs seeded races in which the player's car is only carried along, to see that a racer reaches
 * the finish and that racers rarely jump. The player is put in a car once, then for each route
 * StartRace seeds and starts a race and Watch steps frames until a racer finishes or the mission
 * ends. Each race is closed before the next, as all share one gameplay manager.
 */
#include "autoplay/Mechanic.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/missions/APelto_Vehicle.h"
#include "driving_modes/missions/Pelto_Marker.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "driving_modes/missions/Pelto_RacePositioner.h"
#include "play/PlayTest.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"

using namespace engine;

namespace {

/// One test for each ten of fifty seeded routes, which the three races take in turn.
struct PlayRacesOnSeededRoutes : PlayTest, testing::WithParamInterface<int> {
    static constexpr int RoutesEach = 10;

    struct Outcome {
        bool racerFinished = false;
        bool teleported = false;
        float seconds = 0;
    };

    static Pelto_GameplayManager& Controller() { return *Pelto_GameplayManager::Instance(); }

    Pelto_MissionObjective_Race& StartRace(int route) {
        constexpr const char* Markers[] = {"First Race", "Second Race", "Third Race"};
        // The seed is set before the marker is entered, so that random draws made as the race
        // starts follow from the route number. Route 7 takes marker 7 % 3 = 1, the second race.
        Random::Global() = Random(route);
        Controller().EnteredMarker(Scene::FindObject(Markers[route % 3], Inactive::Include)->Require<Pelto_Marker>());
        player.Await("the start", [] { return Controller().gameState == Pelto_GameStates::GameState::Started; });
        return *Controller().CurrentRace();
    }

    /// Above the road, where it is in nobody's way.
    static void CarryPlayerBehind(const Object& racer) {
        const Vec3 place = racer.Position() - racer.Forward() * 10.f + Axis::Up * 4.f;
        Zelk::Transport(Controller().player->CarController(), place, racer.Rotation());
    }

    Outcome Watch(Pelto_MissionObjective_Race& race) {
        Outcome outcome;
        while (Controller().OnMission() && !outcome.racerFinished) {
            // Positioners whose owner has no APelto_Vehicle are passed over; the race must hold at
            // least one that has, as the result is dereferenced.
            const auto leader = std::ranges::find_if(race.positioners, [](const Pelto_RacePositioner* positioner) {
                return positioner->Owner().Get<APelto_Vehicle>();
            });
            CarryPlayerBehind((*leader)->Owner());

            std::vector<Vec3> before;
            for (const APelto_Vehicle* racer : race.racers)
                before.push_back(racer->Owner().Position());
            player.RunFrames();
            outcome.seconds += player.FrameTime();
            for (std::size_t i = 0; i < before.size(); ++i) {
                // The positions are one frame apart, so at 60 frames a second a step of 3 units
                // would mean 180 units a second. Once raised, the flag stays up for the route.
                outcome.teleported |= Distance(before[i], race.racers[i]->Owner().Position()) > 3;
                outcome.racerFinished |= race.racers[i]->finished;
            }
        }
        return outcome;
    }
};

TEST_P(PlayRacesOnSeededRoutes, ARacerFinishesInTimeAndSeldomGetsStuck) {
    autoplay::Mechanic(player).StartInCar();
    int routesWithTeleport = 0;
    // Parameter 2, for example, covers routes 20 to 29.
    for (int route = GetParam() * RoutesEach; route < (GetParam() + 1) * RoutesEach; ++route) {
        Pelto_MissionObjective_Race& race = StartRace(route);
        const Outcome outcome = Watch(race);
        std::cout << Format("route {0}: {1:F1} s of {2}{3}\n", route, outcome.seconds, race.time,
                            outcome.teleported ? ", with a teleport" : "");
        EXPECT_TRUE(outcome.racerFinished) << "on route " << route;
        routesWithTeleport += outcome.teleported;
        // A racer's finish may leave the mission running, and it has to end before the next marker
        // is entered.
        if (Controller().OnMission())
            Controller().MissionCompleted(false);
        player.RunFrames();
    }
    EXPECT_LE(routesWithTeleport, 1);
}

INSTANTIATE_TEST_SUITE_P(Fifty, PlayRacesOnSeededRoutes, testing::Range(0, 5));

}  // namespace
