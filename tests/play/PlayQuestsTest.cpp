/*
 * Plays the quest line, the taxi job and the parts market as a player would, on foot and at the
 * wheel. The fixture reads the active quest, its step and the object its marker points at, and its
 * helpers act on that: they fit the marked details, drive to the mark, deliver a passenger or buy
 * through the seller's screen. Quests advance on events, so tests that skip the fitting publish
 * those events themselves to reach a later quest. Money, quest progress and published events are
 * shared by the whole run, and the restart tests play one run up to an interruption, start a
 * second and check where it resumes.
 */
#include "autoplay/Driver.h"
#include "autoplay/Mechanic.h"
#include "content/town/Places.h"
#include "content/workshop/SaloonDetails.h"
#include "driving_modes/core/Pelto_Events.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Container.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Control.h"
#include "engine/ui/Inspect.h"
#include "foundation/context/RuntimeServices.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "gameplay/CarButtonsUIController.h"
#include "play/PlayTest.h"
#include "quests/engine/QuestManager.h"
#include "quests/hud/QuestHud.h"
#include "quests/market/MarketMenuView.h"
#include "quests/taxi/TaxiManager.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "workshop/assembly/CarTrunk.h"
#include "workshop/assembly/FurnitureBoxItem.h"
#include "workshop/player/NPCView.h"
#include "workshop/player/PlayerView.h"
#include "workshop/player/states/CarStates.h"
#include "workshop/player/states/FPSState.h"
#include "workshop/player/states/NPCInteractionState.h"

#include <cmath>

using namespace engine;
using namespace Tavrin;
using autoplay::Driver;
using autoplay::Mechanic;
using enum InputCommandTypes;

namespace {

using Quests::QuestManager;
using Quests::TaxiManager;
using UI::MarketMenu::MarketItem;
using UI::MarketMenu::MarketMenuView;

class PlayQuests : public PlayTest {
protected:
    static QuestManager& Quests() { return *Scene::Find<QuestManager>(); }
    static TaxiManager& Taxi() { return *Scene::Find<TaxiManager>(); }
    // Inactive objects are included because the market's window is hidden until the seller opens
    // it, and tests read it in both states.
    static MarketMenuView& Market() { return *Scene::Find<MarketMenuView>(Inactive::Include); }
    static Services::StorageService& Storage() { return *Services::RuntimeServices::Storage(); }
    static Car::CarTrunk& Trunk() { return Mechanic::Car().Owner().Require<Car::CarTrunk>(); }
    static std::string Quest() { return Quests().ActiveQuestId() ? *Quests().ActiveQuestId() : "none"; }
    static std::string Step() { return Quests().ActiveStepName(); }
    /// What the quest marker points at; the test fails when it is hidden.
    static Object& Marked() {
        // A hidden marker counts as pointing nowhere, even if it still holds a target. Throwing
        // names the step in the failure and spares each caller a null check.
        Object* target = Quests().Marker()->IsShown() ? Quests().Marker()->Target() : nullptr;
        if (!target)
            throw autoplay::Failure("The quest marker shows nothing at " + Step());
        return *target;
    }
    static bool Reads(const std::string& text) { return Contains(Quests().ActiveQuestDesc().value_or(""), text); }

    /// Drives towards what the marker shows until the step is done.
    void DriveToMarkedUntilTheStepIsDone() {
        // Kept as a copy from before the drive; the condition then waits for any other step,
        // whichever comes next.
        const std::string step = Step();
        Driver(player).DriveTo(Marked().Position(), {.until = [&] { return Step() != step; }});
    }

    /// Each fit quest names no detail but through its marker.
    void DoTheFitQuests() {
        // Each pass fits one detail and must bring on another quest. The last check of the loop
        // stops it otherwise, since the same quest would keep it going forever.
        while (Quest().starts_with("install_")) {
            const std::string quest = Quest();
            // After a restart the detail that was held lies loose again, and the marker shows where it goes.
            if (const auto* slot = Marked().GetInParents<Car::InstalledDetail>())
                mechanic.PickUp(slot->ID);
            // Either the player holds the detail already, or the marker points at it lying loose.
            // In the second case it is picked up, which moves the marker from the loose detail to
            // its slot, as the checks below expect.
            auto* detail = Mechanic::Held() ? Mechanic::Held() : Marked().GetInParents<Car::DetachedDetailView>();
            ASSERT_TRUE(detail) << quest << " marks " << Marked().Path();
            if (!Mechanic::Held())
                mechanic.PickUp(*detail);
            EXPECT_EQ(Step(), "Install(" + detail->ID + ")");
            EXPECT_EQ(Marked().GetInParents<Car::InstalledDetail>()->ID, detail->ID);
            mechanic.InstallHeld();
            ASSERT_NE(Quest(), quest) << "after fitting " << detail->ID;
        }
    }

    void Deliver() {
        const std::string step = Step();
        // The pin stands over the waiting passenger and leaves them in sight.
        const float head = Taxi().Passenger()->GetInChildren<MeshRenderer>()->WorldBounds().max.y;
        EXPECT_GT(Taxi().Marker()->Owner().Position().y, head);
        Driver(player).DriveTo(Taxi().Passenger()->Position());
        player.Await("the passenger", [] { return !Taxi().Passenger()->ActiveSelf(); }, 3);
        // Once aboard, the passenger object is inactive but remains the marker's target. Its
        // position is now the destination, so the same expression serves for both drives.
        EXPECT_EQ(Taxi().Marker()->Target(), Taxi().Passenger());
        Driver(player).DriveTo(Taxi().Passenger()->Position());
    }

    void TalkToTheSeller() {
        const Object& seller = Scene::Find<NPC::NPCView>()->Owner();
        // Must be called on foot. The car is used only from more than 15 away; otherwise the
        // player walks straight to the seller.
        if (Distance(Mechanic::Game()._playerView->Owner().Position(), seller.Position()) > 15) {
            mechanic.GetIn();
            Driver(player).DriveTo(Town::Places::SellerParking().position);
            mechanic.GetOut();
        }
        mechanic.Approach(seller);
        mechanic.Use(NPCInteraction);
        player.Await("the market", [] { return Market().Owner().ActiveInHierarchy(); }, 1);
    }

    // Matches the whole title exactly and throws if no row has it, so a misspelt or missing
    // article fails under its own name.
    static MarketItem& Row(std::string_view title) {
        for (MarketItem* row : Market().Rows()) {
            if (row->_title->Text() == title)
                return *row;
        }
        throw autoplay::Failure("The market sells no " + std::string(title));
    }

    /// Buys through the screen. Answers whether the money changed.
    bool TapBuy(std::string_view title) {
        const int money = Storage().GetMoney();
        MarketItem& row = Row(title);
        // The tab is opened first, because the button must be on screen to be tapped. The helper
        // therefore suits articles of the engine category.
        player.Tap("category_engine");
        player.Tap(row._buyButton->Owner());
        player.RunFrames(2);
        // A refused purchase is not an error here: callers expect false when the money is short or
        // the trunk is full.
        return Storage().GetMoney() != money;
    }

    /// On the floor, away from the car.
    void PutDown() {
        const Object& body = Mechanic::Game()._playerView->Owner();
        // Looks at the car's mirror image across the player: with the player at x = 5 and the car
        // at x = 2 the point is 5 - 2 + 5 = 8, straight away from the car.
        mechanic.LookAt(body.Position() - Mechanic::Car().Owner().Position() + body.Position());
        mechanic.Use(Drop);
    }

    /// The car, with the quest events of fitting it by hand.
    void StartWithFinishedCar() {
        mechanic.StartWithFinishedCar();
        // The quests follow events and not the state of the car, so each slot's event is published
        // to pass the fitting quests. The active quest is then first_fare, as the Riding case
        // below relies on.
        for (const Car::InstalledDetail* slot : Mechanic::Car().Slots())
            Quests::QuestEventBus::Publish(Quests::QuestEvents::DetailGrabbed, slot->ID);
    }

    Mechanic mechanic{player};
};

TEST_F(PlayQuests, TheCardKeepsToTitleAndStepsAtTheWheelAndShowsTheDescriptionOnFoot) {
    StartWithFinishedCar();
    ASSERT_TRUE(Quests().HasActiveQuest());
    // The reference is kept through getting in and out, so the test expects the same object to be
    // switched off and on again.
    const Object& description = *Scene::FindObject("Quest Badge")->FindDescendant("Description");
    EXPECT_TRUE(description.ActiveInHierarchy());
    mechanic.GetIn();
    player.Wait(0.2f);
    EXPECT_FALSE(description.ActiveInHierarchy());
    EXPECT_TRUE(player.Sees("Quest Badge"));
    mechanic.GetOut();
    player.Wait(0.2f);
    EXPECT_TRUE(description.ActiveInHierarchy());
}

TEST_F(PlayQuests, TheCarButtonsWaitUntilThePlayerHasClimbedIn) {
    StartWithFinishedCar();
    // Unlike GetIn, this returns while the player is still climbing in, which is the phase to be
    // looked at.
    mechanic.TryToGetIn();
    player.Wait(0.5f);
    // Makes sure that the half second has not outlasted the climb; the absence of the buttons
    // would otherwise be checked in the wrong state.
    ASSERT_TRUE(Mechanic::IsIn<Characters::GetInCarState>());
    EXPECT_FALSE(player.Sees("Taxi") || player.Sees("Rescue")) << "while climbing in";
    player.Await("getting in", Mechanic::IsIn<Characters::DrivingState>, 2);
    player.RunFrames(2);
    EXPECT_TRUE(player.Sees("Taxi") && player.Sees("Rescue"));
}

TEST_F(PlayQuests, ANewcomerFollowsTheMarkerFromTheBareCarToTheFirstRace) {
    player.Start();
    EXPECT_EQ(Quest(), "install_engine_block");
    EXPECT_TRUE(player.Sees("Quest Badge"));
    DoTheFitQuests();

    EXPECT_EQ(Quest(), "first_fare");
    // With nothing earned before, the whole balance after the trip is the fare.
    EXPECT_EQ(Storage().GetMoney(), 0);
    ASSERT_TRUE(Reads("car button"));
    EXPECT_EQ(&Marked(), &Mechanic::Car().Owner());
    mechanic.GetIn();
    EXPECT_EQ(Step(), "EnterTaxiMode");
    ASSERT_TRUE(Reads("taxi button"));
    player.Tap("Taxi");
    // While the job runs no quest is active and the badge is gone; the taxi's own marker leads the
    // way. The next quest shows up after taxi mode is left again.
    EXPECT_FALSE(Quests().HasActiveQuest());
    EXPECT_FALSE(player.Sees("Quest Badge"));
    Deliver();
    player.Await("the fare", [] { return Storage().GetMoney() > 0; }, 3);
    const int fare = Storage().GetMoney();
    // The first fare has to pay for the carburettor, which costs 1000, or a newcomer could not go
    // on.
    EXPECT_GE(fare, 1000);
    player.Tap("Taxi");
    EXPECT_FALSE(Taxi().IsTaxiMode());

    EXPECT_EQ(Quest(), "buy_sport_carburettor");
    ASSERT_TRUE(Reads("seller") && Reads("air filter"));
    DriveToMarkedUntilTheStepIsDone();
    EXPECT_EQ(Step(), "Purchase(Carburettor)");
    mechanic.GetOut();
    TalkToTheSeller();
    EXPECT_TRUE(TapBuy("Sport Carburettor"));
    EXPECT_EQ(Storage().GetMoney(), fare - 1000);
    EXPECT_TRUE(player.Sees("Bought"));
    player.Tap("Close");
    EXPECT_TRUE(player.WaitUntil(Mechanic::IsIn<Characters::FPSState>, 1));

    EXPECT_EQ(Step(), "ReturnToGarage(garage)");
    mechanic.GetIn();
    DriveToMarkedUntilTheStepIsDone();
    EXPECT_EQ(Step(), "TakeBox(Carburettor)");
    EXPECT_EQ(&Marked(), &Trunk().Owner());
    mechanic.GetOut();
    mechanic.PickUp(Mechanic::Loose("Delivery Box"));
    EXPECT_EQ(Step(), "Unpack(Carburettor)");
    mechanic.Use(OpenBox);
    // Opening takes a moment and leaves the content in the player's hands, in place of the box.
    // That also completes the quest.
    player.Await("the box to open", [] { return Mechanic::Held() && Mechanic::Held()->ID == "Carburettor"; }, 3);
    EXPECT_EQ(Quest(), "race_first");

    // The swap, as the description told it.
    const Ref sport = Mechanic::Held();
    // Read while the loose detail is still in hand, to be compared with the slot's figure once it
    // is fitted.
    const float sportTorque = sport->maximumTorqueAsNM;
    EXPECT_GT(sportTorque, Mechanic::Slot("Carburettor").maximumTorqueAsNM);
    // One detail can be held at a time, so the hands are emptied before each part is taken off.
    // The air filter goes first, then the old carburettor, and the slot is free for the new one.
    PutDown();
    mechanic.TakeOff("Air Filter");
    PutDown();
    mechanic.TakeOff("Carburettor");
    PutDown();
    mechanic.PickUp(*sport);
    mechanic.InstallHeld();
    // The engine takes the figures of what was fitted, which the frost then lowers.
    EXPECT_EQ(Mechanic::Slot("Carburettor").maximumTorqueAsNM, sportTorque);
}

TEST_F(PlayQuests, ALatePassengerCostsHalfTheFareAndNeverMoreThanThereIs) {
    StartWithFinishedCar();
    mechanic.GetIn();
    // One balance below half the fare and one above it. With a fare of 1000, 300 goes to max(0,
    // 300 - 500) = 0 and 5000 goes to 4500.
    for (const int money : {300, 5000}) {
        Taxi().EnterTaxiMode();
        Driver(player).DriveTo(Taxi().Passenger()->Position());
        player.Await("the passenger", [] { return !Taxi().Passenger()->ActiveSelf(); }, 3);
        const int fare = Taxi().CurrentReward();
        // Adds the difference, so the balance is exactly `money` whatever the pass before has
        // left.
        Storage().AddMoney(money - Storage().GetMoney());
        // Nothing may be taken yet after 58 seconds, and the wait below allows 3 more, so the
        // deadline must fall in between.
        player.Wait(58);
        EXPECT_EQ(Storage().GetMoney(), money);
        // The time left is infinite while a passenger still waits to be picked up; a finite value
        // shows that the clock of this trip is running.
        EXPECT_FALSE(std::isinf(Taxi().GetTimeLeft()));
        // Looked at as soon as the fare is forfeited: the car stands still, and the next passenger may well wait
        // right beside it.
        ASSERT_TRUE(player.WaitUntil([&] { return Storage().GetMoney() != money; }, 3)) << "with " << money;
        EXPECT_EQ(Storage().GetMoney(), std::max(0, money - fare / 2)) << "with " << money;
        // A new trip waits at once.
        EXPECT_TRUE(Taxi().IsTaxiMode() && Taxi().Passenger()->ActiveSelf());
        EXPECT_TRUE(std::isinf(Taxi().GetTimeLeft()));
        // The job is ended so that the next pass can enter it anew with its own trip.
        Taxi().ExitTaxiMode();
    }
}

TEST_F(PlayQuests, AFullTrunkOrTooLittleMoneyCostsNothing) {
    StartWithFinishedCar();
    std::vector<std::string> bought;
    // Records purchases as the quests would hear of them. A refused purchase must publish nothing,
    // or the quest would move on without the goods.
    Quests::QuestEventBus::Published.Add([&](const Quests::QuestEvent& event) {
        if (event.Name == "DetailPurchased")
            bought.push_back(event.Id);
    });
    // One short of the price of 1000; the single coin added below makes the difference between
    // refused and affordable.
    Storage().AddMoney(999);
    TalkToTheSeller();
    EXPECT_FALSE(Row("Sport Carburettor").IsAffordable());
    EXPECT_FALSE(TapBuy("Sport Carburettor"));

    Storage().AddMoney(1);
    EXPECT_TRUE(Row("Sport Carburettor").IsAffordable());
    // Fills the trunk to its last place. Each box must be accepted, or the refusal afterwards
    // would not be due to a full trunk.
    for (int box = 0; box < Trunk().Capacity(); ++box) {
        auto& full = Instantiate(Content::DeliveryBoxTemplate());
        full.Pack(&Content::LooseDetailTemplate("Battery"));
        ASSERT_TRUE(Trunk().TryStoreBox(&full));
    }
    // The money suffices now, so only the full trunk can stand in the way.
    EXPECT_FALSE(TapBuy("Sport Carburettor"));
    EXPECT_FALSE(player.Sees("Bought"));
    EXPECT_EQ(Storage().GetMoney(), 1000);
    EXPECT_TRUE(bought.empty());
}

TEST_F(PlayQuests, TheSellersWindowIsAsTallAsItsRowsUpToTheScreenAndItsTabsStayPut) {
    StartWithFinishedCar();
    TalkToTheSeller();
    const Object& panel = Market().Owner().Descendant("Panel");
    // Gives the rectangles of the window and of the tapped tab, taken a few frames later so that
    // the new rows have been laid out.
    const auto shown = [&](const char* tab) {
        player.Tap(tab);
        player.RunFrames(3);
        return std::pair{ui::ScreenRect(panel), ui::ScreenRect(Market().Owner().Descendant(tab))};
    };
    const auto [one, engineTab] = shown("category_engine");
    const auto [many, tuningTab] = shown("category_tuning");
    // Back to the first tab, to see that the window shrinks again after having grown. This also
    // leaves the engine rows open for the measurement below.
    const auto [again, engineAgain] = shown("category_engine");

    // One row leaves no more than a margin beneath it.
    const Rect row = ui::ScreenRect(Row("Sport Carburettor").Owner());
    EXPECT_GT(row.min.y, one.min.y);
    // Screen y grows upwards, so min.y is a bottom edge. The gap below the row may be a tenth of
    // the full window's height: less than 60 for a window 600 high.
    EXPECT_LT(row.min.y - one.min.y, 0.1f * (many.max.y - many.min.y));
    // More rows than fit take the whole height and scroll.
    EXPECT_GT(many.max.y - many.min.y, 1.5f * (one.max.y - one.min.y));
    EXPECT_GE(many.min.y, 0);
    EXPECT_FLOAT_EQ(one.max.y, many.max.y) << "the top edge stays where it is";
    EXPECT_FLOAT_EQ(engineTab.min.y, tuningTab.min.y);
    EXPECT_FLOAT_EQ(again.min.y, one.min.y);
    EXPECT_TRUE(ui::ControlFaults().empty());
}

enum class Interruption { Holding, Riding, Bought };

// One restart case: where the first run is broken off, and the quest and step expected right after
// the second one starts.
struct Resumption {
    Interruption at;
    const char* quest;  ///< where the next run begins
    const char* step;
};

class PlayQuestsRestart : public PlayQuests, public testing::WithParamInterface<Resumption> {
protected:
    // Holding needs the bare car and returns before the finished one is set up. The other cases
    // start from the finished car, with the first fare as the active quest.
    void PlayUpTo(Interruption at) {
        if (at == Interruption::Holding) {
            player.Start();
            mechanic.PickUp("Engine Block");
            return;
        }
        StartWithFinishedCar();
        if (at == Interruption::Riding) {
            mechanic.GetIn();
            player.Tap("Taxi");
            Driver(player).DriveTo(Taxi().Passenger()->Position());
            player.Await("the passenger", [] { return !Taxi().Passenger()->ActiveSelf(); }, 3);
            return;
        }
        // Stands in for the ride of first_fare: the events complete the quest without a trip. No
        // fare is earned that way, so the price of the carburettor is added by hand.
        Quests::QuestEventBus::Publish("EnteredCar", "Saloon");
        for (const char* name : {"TaxiModeEntered", "TaxiTripCompleted", "TaxiModeExited"})
            Quests::QuestEventBus::Publish(name);
        Storage().AddMoney(1000);
        TalkToTheSeller();
        EXPECT_TRUE(TapBuy("Sport Carburettor"));
    }
};

TEST_P(PlayQuestsRestart, TheQuestCanBeFinishedAfterARestart) {
    const Resumption& expected = GetParam();
    InEarlierRun([&] {
        PlayUpTo(expected.at);
        // Lets the game run on for a moment, so that the interruption falls after the last action
        // has taken effect.
        player.Wait(0.5f);
    });
    player.Start();
    EXPECT_EQ(Quest(), expected.quest);
    EXPECT_EQ(Step(), expected.step);
    // Whatever the step, what the marker shows can be reached.
    if (expected.at == Interruption::Holding) {
        DoTheFitQuests();
        EXPECT_EQ(Quest(), "first_fare");
    } else if (expected.at == Interruption::Riding) {
        mechanic.GetIn();
        // The ride itself does not survive the restart: taxi mode has to be entered again, and a
        // whole new trip completes the quest.
        player.Tap("Taxi");
        Deliver();
        player.Await("the fare", [] { return Storage().GetMoney() > 0; }, 3);
        player.Tap("Taxi");
        EXPECT_EQ(Quest(), "buy_sport_carburettor");
    } else {
        mechanic.GetIn();
        DriveToMarkedUntilTheStepIsDone();
        EXPECT_EQ(Step(), "Purchase(Carburettor)");
    }
}

// The result becomes part of the test's name, where GoogleTest accepts no spaces or punctuation.
std::string NameOf(const testing::TestParamInfo<Resumption>& info) {
    switch (info.param.at) {
    case Interruption::Holding:
        return "Holding";
    case Interruption::Riding:
        return "Riding";
    default:
        return "Bought";
    }
}

// Resuming is not always at the step last reached. After a purchase the quest goes on to
// ReturnToGarage, yet the Bought case begins the next run at GoToNPC(seller), so the drive to the
// seller must still lead on to Purchase.
INSTANTIATE_TEST_SUITE_P(Steps, PlayQuestsRestart,
                         testing::Values(Resumption{Interruption::Holding, "install_engine_block",
                                                    "Install(Engine Block)"},
                                         Resumption{Interruption::Riding, "first_fare", "CompleteTaxiTrip_1"},
                                         Resumption{Interruption::Bought, "buy_sport_carburettor", "GoToNPC(seller)"}),
                         NameOf);

// One set of stored keys to start from: `name` labels the case, `id` and `step` go into the
// preferences, and `error` is the text looked for in the log.
struct SavedKeys {
    const char* name;
    const char* id;
    int step;
    const char* error;
};

class PlayQuestsSaved : public PlayQuests, public testing::WithParamInterface<SavedKeys> {};

TEST_P(PlayQuestsSaved, BadQuestKeysStillGiveAPlayableGame) {
    const SavedKeys& saved = GetParam();
    InEarlierRun([&] {
        player.Start();
        // Written after the start, over whatever the run has stored under these keys by then, so
        // that the next start meets them.
        Preferences::SetString(QuestManager::SaveKeyQuestId, saved.id);
        Preferences::SetInt(QuestManager::SaveKeyStepIndex, saved.step);
    });
    player.Start();
    // Tests the first character: with an empty text no error is taken from the log.
    if (*saved.error)
        EXPECT_TRUE(log.TakeError(saved.error));
    // Every case ends up at the first quest, even the one that names race_third, since nothing has
    // been fitted yet. Fitting the marked detail then shows that the quest line really moves on.
    EXPECT_EQ(Quest(), "install_engine_block");
    mechanic.PickUp(*Marked().GetInParents<Car::DetachedDetailView>());
    mechanic.InstallHeld();
    EXPECT_EQ(Quest(), "install_cylinder_head");
}

// The cases cover an id that no quest has, an index beyond the steps of a real quest, and a later
// quest with a negative index.
INSTANTIATE_TEST_SUITE_P(Keys, PlayQuestsSaved,
                         testing::Values(SavedKeys{"UnknownId", "install_the_kitchen_sink", 0,
                                                   "quest not found by id 'install_the_kitchen_sink'"},
                                         SavedKeys{"StepTooFar", "install_engine_block", 40, ""},
                                         SavedKeys{"LaterQuest", "race_third", -7, ""}),
                         [](const testing::TestParamInfo<SavedKeys>& info) { return std::string(info.param.name); });

TEST_F(PlayQuests, TheMenuOpensOnlyFromWalkingOrDrivingAndGoesBackThere) {
    StartWithFinishedCar();
    player.Tap("Quest Badge");
    EXPECT_TRUE(Mechanic::IsIn<Characters::NPCInteractionState>());
    player.Tap("Close");
    EXPECT_TRUE(Mechanic::IsIn<Characters::FPSState>());

    mechanic.TryToGetIn();
    EXPECT_TRUE(Mechanic::IsIn<Characters::GetInCarState>());
    // Called directly, without the badge. The request must be ignored during the climb, or the
    // menu would interrupt getting in.
    Scene::Find<UI::Quests::QuestUIController>()->OpenMenu();
    EXPECT_TRUE(Mechanic::IsIn<Characters::GetInCarState>());
    player.Await("driving", Mechanic::IsIn<Characters::DrivingState>, 3);

    player.Tap("Quest Badge");
    // Opens the menu a second time while it is already open. The mode to return to must stay
    // driving; if the second call stored the current mode, closing would lead back to the menu's
    // own state.
    Scene::Find<UI::Quests::QuestUIController>()->OpenMenu();
    player.Tap("Close");
    EXPECT_TRUE(Mechanic::IsIn<Characters::DrivingState>());
    EXPECT_TRUE(Mechanic::Car().Controller->engineRunning);
}

TEST_F(PlayQuests, TheTaxiSwitchRunsTheJobAndShowsItsRealMode) {
    StartWithFinishedCar();
    mechanic.GetIn();
    // Found even while hidden, and kept for the whole test, as the buttons go and come back with
    // the ride.
    const ui::Toggle& toggle = *Scene::Find<UI::CarButtons::CarButtonsUIController>(Inactive::Include)->_taxiModeToggle;
    EXPECT_FALSE(toggle.IsOn());
    player.Tap("Taxi");
    EXPECT_TRUE(Taxi().IsTaxiMode() && toggle.IsOn());
    // The end of a mission that is not a race leaves the job running, and the switch says so.
    Pelto_Events::OnMissionCompleted();
    EXPECT_TRUE(Taxi().IsTaxiMode() && toggle.IsOn());
    Deliver();
    player.Await("the next passenger", [] { return Taxi().Passenger()->ActiveSelf(); }, 3);
    EXPECT_TRUE(Taxi().IsTaxiMode() && toggle.IsOn());
    player.Tap("Taxi");
    // Both must be off, the job and its switch; either one left on fails the check.
    EXPECT_FALSE(Taxi().IsTaxiMode() || toggle.IsOn());

    player.Tap("Taxi");
    // Getting out ends the job without a tap on the switch, which therefore has to follow the
    // job's real mode when it is seen again.
    mechanic.GetOut();
    EXPECT_FALSE(Taxi().IsTaxiMode());
    mechanic.GetIn();
    EXPECT_FALSE(toggle.IsOn()) << "the job ended with the ride";
}

TEST_F(PlayQuests, TheSceneReloadsWithTheMarketOpenAndABuyUnderWay) {
    StartWithFinishedCar();
    Storage().AddMoney(5000);
    TalkToTheSeller();
    EXPECT_TRUE(TapBuy("Sport Carburettor"));
    // Loaded straight after the purchase, with the market still open, so the old scene goes away
    // in the middle of the deal.
    Scene::Load("Gameplay");
    player.AwaitScene("Gameplay");
    player.RunFrames(2);
    const auto* mode = Mechanic::Game().PlayerModes().CurrentState();
    ASSERT_TRUE(mode);
    EXPECT_EQ(TypeName(typeid(*mode)), "FPSState");
    // The old scene's market and money bar no longer listen.
    Storage().AddMoney(10);
    // Gives anything left over from the old scene three seconds to act on the change of balance or
    // to open the window again.
    player.Wait(3);
    EXPECT_FALSE(Market().Owner().ActiveInHierarchy());
    // 5000 less the 1000 paid plus the 10 just added: the purchase has survived the reload and the
    // new scene's display follows the balance.
    EXPECT_TRUE(player.Reads("4010"));
}

}  // namespace
