#include "autoplay/Driver.h"
#include "autoplay/Mechanic.h"
#include "content/town/Places.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "engine/scene/Container.h"
#include "foundation/context/RuntimeServices.h"
#include "play/PlayTest.h"
#include "workshop/assembly/ICarConstructorService.h"

using namespace engine;
using autoplay::Mechanic;

namespace {

using GameState = Pelto_GameStates::GameState;

/// The game as a new player meets it: from an empty data folder, by touch alone, with the game quit and started again
/// between the chapters. Each chapter plays in a run of its own and answers the money it leaves.
class PlayCampaign : public PlayTest {
protected:
    static Pelto_GameplayManager& Races() { return *Pelto_GameplayManager::Instance(); }
    static int Money() { return Tavrin::Services::RuntimeServices::Storage()->GetMoney(); }
    static bool CarIsAssembled() {
        return Container::OfScene()->Resolve<Tavrin::Car::ICarConstructorService>().CarAssembled();
    }

    /// Starts the game again, checks that the earlier chapters' money is still there, and plays the chapter.
    int Chapter(int moneyBefore, const std::function<void()>& play) {
        return InEarlierRun([&] {
            player.Start();
            EXPECT_EQ(Money(), moneyBefore) << "after the restart";
            play();
            return Money();
        });
    }

    void AssembleTheCar() {
        Mechanic mechanic(player);
        mechanic.FitAll();
        EXPECT_TRUE(CarIsAssembled());
    }

    void DriveOut() {
        Mechanic mechanic(player);
        EXPECT_TRUE(CarIsAssembled()) << "the assembly was saved";
        mechanic.GetIn();
        mechanic.DriveAhead(25);
        mechanic.GetOut();
    }

    void WinTheFirstRace() {
        Mechanic(player).GetIn();
        autoplay::Driver driver(player);
        driver.DriveTo(Tavrin::Town::Places::RaceMarker(0).position, {.until = [] { return Races().OnMission(); }});
        player.Await("the start", [] { return Races().gameState == GameState::Started; }, 20);
        driver.Follow(*Races().CurrentRace()->waypointPath,
                      {.pace = autoplay::RacingPace, .until = [] { return !Races().OnMission(); }, .seconds = 200});
        EXPECT_TRUE(Races().LastMissionSuccess());
        player.Wait(2);
    }
};

TEST_F(PlayCampaign, FromAnEmptyFolderThroughTheFirstRaceByTouch) {
    int money = Chapter(0, [&] { AssembleTheCar(); });
    money = Chapter(money, [&] { DriveOut(); });
    const int beforeTheRace = money;
    money = Chapter(money, [&] { WinTheFirstRace(); });
    EXPECT_GT(money, beforeTheRace) << "the win pays";

    player.Start();
    EXPECT_EQ(Money(), money);
    EXPECT_TRUE(CarIsAssembled());
}

}  // namespace
