/*
 * Plays the whole campaign with the automatic driver and mechanic, one chapter after another, and
 * checks the quest and the money at each step. A chapter starts the game, compares its state with
 * the Progress that the previous chapter returned, plays, and returns the new one. Nothing but
 * that record and the saved data passes from run to run, so a value that was not saved shows up as
 * a difference after the restart. Inside a chapter the tests go by what the game shows, such as
 * the quest marker, the passenger and the money.
 */
#include "autoplay/Driver.h"
#include "autoplay/Mechanic.h"
#include "content/town/Places.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "foundation/context/RuntimeServices.h"
#include "play/PlayTest.h"
#include "quests/engine/QuestManager.h"
#include "quests/market/MarketMenuView.h"
#include "quests/taxi/TaxiManager.h"
#include "workshop/player/NPCView.h"
#include "workshop/player/PlayerView.h"
#include "workshop/player/states/FPSState.h"

using namespace engine;
using namespace Tavrin;
using autoplay::Driver;
using autoplay::Mechanic;
using enum InputCommandTypes;

namespace {

using GameState = Pelto_GameStates::GameState;

/// The game as a new player meets it: from an empty data folder, by touch alone, through every quest, with the game
/// quit and started again between the chapters. Each chapter plays in a run of its own.
class PlayCampaign : public PlayTest {
protected:
    struct Progress {
        std::string quest;
        int money = 0;
        FIELDS(Progress, quest, money)
    };

    static Quests::QuestManager& Quests() { return *Scene::Find<Quests::QuestManager>(); }
    static Quests::TaxiManager& Taxi() { return *Scene::Find<Quests::TaxiManager>(); }
    static Pelto_GameplayManager& Races() { return *Pelto_GameplayManager::Instance(); }
    static int Money() { return Services::RuntimeServices::Storage()->GetMoney(); }
    static std::string Quest() { return Quests().ActiveQuestId() ? *Quests().ActiveQuestId() : "none"; }
    // Throws instead of returning null, so a missing marker ends the run with the name of the step
    // and not with a crash later on.
    static Object& Marked() {
        Object* target = Quests().Marker()->IsShown() ? Quests().Marker()->Target() : nullptr;
        if (!target)
            throw autoplay::Failure("The quest marker shows nothing at " + Quests().ActiveStepName());
        return *target;
    }

    /// Starts the game again, checks that the earlier chapters are still there, and plays the chapter to its quest.
    Progress Chapter(const Progress& before, const std::function<void()>& play) {
        return InEarlierRun([&] {
            player.Start();
            EXPECT_EQ(Quest(), before.quest) << "after the restart";
            EXPECT_EQ(Money(), before.money) << "after the restart";
            play();
            return Progress{Quest(), Money()};
        });
    }

    /// Each fitting quest names its detail through the marker alone.
    void FitWhatTheMarkerShows() {
        // Ends at the first quest of another kind. Each round must bring a new quest; otherwise
        // the assertion leaves the function, which keeps the loop from running forever.
        while (Quest().starts_with("install_")) {
            const std::string quest = Quest();
            // The marker may point to a part of the detail, so the detail is looked for among the
            // parents.
            auto* detail = Marked().GetInParents<Car::DetachedDetailView>();
            ASSERT_TRUE(detail) << quest << " marks " << Marked().Path();
            mechanic.PickUp(*detail);
            mechanic.InstallHeld();
            ASSERT_NE(Quest(), quest);
        }
    }

    void DriveAFare() {
        mechanic.GetIn();
        player.Tap("Taxi");
        Driver(player).DriveTo(Taxi().Passenger()->Position());
        // The passenger's object is switched off on boarding, which is the sign that the car may
        // go on.
        player.Await("the passenger", [] { return !Taxi().Passenger()->ActiveSelf(); }, 3);
        const int money = Money();
        // The same object now stands for the destination, so its position has to be read again
        // after boarding.
        Driver(player).DriveTo(Taxi().Passenger()->Position());
        player.Await("the fare", [&] { return Money() > money; }, 3);
        player.Tap("Taxi");
    }

    void BuyTheCarburettorAndBringItHome() {
        mechanic.GetIn();
        Driver(player).DriveTo(Town::Places::SellerParking().position);
        mechanic.GetOut();
        mechanic.Approach(Scene::Find<NPC::NPCView>()->Owner());
        mechanic.Use(NPCInteraction);
        // The menu is still closed here, so it is looked up among inactive objects as well.
        const auto& market = *Scene::Find<UI::MarketMenu::MarketMenuView>(Inactive::Include);
        player.Await("the market", [&] { return market.Owner().ActiveInHierarchy(); }, 1);
        player.Tap("category_engine");
        for (UI::MarketMenu::MarketItem* row : market.Rows())
            if (row->_title->Text() == "Sport Carburettor")
                player.Tap(row->_buyButton->Owner());
        player.Tap("Close");
        player.Await("walking", Mechanic::IsIn<Characters::FPSState>, 1);

        mechanic.GetIn();
        // Noted before the drive, as the change of step is what ends it: the box can be delivered
        // before the car is exactly at the mark.
        const std::string step = Quests().ActiveStepName();
        Driver(player).DriveTo(Marked().Position(), {.until = [&] { return Quests().ActiveStepName() != step; }});
        mechanic.GetOut();
        mechanic.PickUp(Mechanic::Loose("Delivery Box"));
        mechanic.Use(OpenBox);
        // Opening swaps what is held: the box has to give way to the carburettor within 3 seconds.
        player.Await("the box to open", [] { return Mechanic::Held() && Mechanic::Held()->ID == "Carburettor"; }, 3);
    }

    void WinTheRace(int race) {
        mechanic.GetIn();
        Driver driver(player);
        // Stops driving as soon as the race takes over, since the car may be moved to the start
        // from then on.
        driver.DriveTo(Town::Places::RaceMarker(race).position, {.until = [] { return Races().OnMission(); }});
        // The mission begins before the race does, so the driver waits for the start instead of
        // setting off at once.
        player.Await("the start", [] { return Races().gameState == GameState::Started; }, 20);
        driver.Follow(*Races().CurrentRace()->waypointPath,
                      {.pace = autoplay::RacingPace, .until = [] { return !Races().OnMission(); }, .seconds = 300});
        // Expected and not asserted, so after a lost race the player still gets out and the quest
        // is compared too.
        EXPECT_TRUE(Races().LastMissionSuccess()) << "race " << race;
        player.Wait(2);
        mechanic.GetOut();
    }

    Mechanic mechanic{player};
};

TEST_F(PlayCampaign, FromAnEmptyFolderThroughTheLastQuestByTouch) {
    // What a new player has; the first chapter compares the game's own starting state with it.
    Progress progress{.quest = "install_engine_block", .money = 0};
    progress = Chapter(progress, [&] { FitWhatTheMarkerShows(); });
    EXPECT_EQ(progress.quest, "first_fare");

    progress = Chapter(progress, [&] { DriveAFare(); });
    EXPECT_EQ(progress.quest, "buy_sport_carburettor");
    EXPECT_GE(progress.money, 1000) << "the fare pays for the carburettor";

    progress = Chapter(progress, [&] { BuyTheCarburettorAndBringItHome(); });
    EXPECT_EQ(progress.quest, "race_first");

    // Each race is paired with the quest that must follow it; after the last one that is "none",
    // the word Quest() gives when no quest is active.
    for (const auto& [race, next] : {std::pair(0, "race_second"), {1, "race_third"}, {2, "none"}}) {
        // Copied first, because the chapter's result replaces the record that holds it.
        const int before = progress.money;
        progress = Chapter(progress, [&] { WinTheRace(race); });
        EXPECT_EQ(progress.quest, next);
        EXPECT_GT(progress.money, before) << "the win pays";
    }

    // One more start, outside a chapter, proves that the last win and the end of the quests were
    // saved too.
    player.Start();
    EXPECT_EQ(Money(), progress.money);
    EXPECT_FALSE(Quests().HasActiveQuest());
}

}  // namespace
