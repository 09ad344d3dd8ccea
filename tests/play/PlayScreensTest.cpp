/*
 * Brings the game to one screen after another and checks that texts and controls fit at several
 * sizes, with and without a notch, in every available language. Each fitting test first drives the
 * game to a state, by taps, driving or direct calls, and then has Faults sweep that state and
 * return a list that should be empty. The game runs on during a sweep, two frames for each size
 * and language, so the state must last that long. Afterwards the language is put back and the size
 * is 1280 by 720, ready for the next taps.
 */
#include "autoplay/Driver.h"
#include "autoplay/Mechanic.h"
#include "autoplay/RaceFollower.h"
#include "content/town/Places.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/missions/Pelto_Marker.h"
#include "engine/core/Application.h"
#include "engine/ui/Inspect.h"
#include "foundation/ads/AdsManager.h"
#include "foundation/localization/LocalizationService.h"
#include "play/PlayTest.h"
#include "quests/taxi/TaxiManager.h"
#include "workshop/player/NPCView.h"

#include <regex>

using namespace engine;
using namespace Tavrin;
using autoplay::Mechanic;
using testing::IsEmpty;

namespace {

struct Fit {
    Vec2 size;
    bool notch = false;
};

/// Two phones, one of them long, and a tablet, each with and without a notch on the left in landscape.
constexpr std::array Fits{Fit{{1280, 720}},        Fit{{1280, 720}, true}, Fit{{2400, 1080}},
                          Fit{{2400, 1080}, true}, Fit{{1024, 768}},       Fit{{1024, 768}, true}};

constexpr float NotchShare = 0.055f;  ///< of the width: some 130 px on a long phone

std::string Describe(const Fit& fit, std::string_view language) {
    return fmt::format("{}x{}{} {}", fit.size.x, fit.size.y, fit.notch ? " notched" : "", language);
}

/// A localisation key that reached the screen, or the mark of one that was not found.
bool IsRawKey(const std::string& text) {
    // Searched for anywhere in the text, so "Paused: %hud_paused%" is caught although the rest of
    // it is proper wording.
    static const std::regex missing("%[A-Za-z0-9_.]+%");
    // Has to match the whole text, in lower case and with at least one underscore. "car_keys"
    // matches; "E_Sprint Night" fails on its capitals and "snake_case in a sentence" on its
    // spaces. A key of a single word, such as "exit", can't be told from ordinary text and passes.
    static const std::regex key("[a-z][a-z0-9]*(_[a-z0-9]+)+");
    return std::regex_search(text, missing) || std::regex_match(text, key);
}

struct PlayScreens : PlayTest {
    /// Goes through every size and language on the screen as it is now, and says what is wrong where. `alsoCheck` adds
    /// faults of its own at each of them.
    std::vector<std::string> Faults(const std::function<std::vector<std::string>()>& alsoCheck = {}) {
        auto& texts = *Localization::LocalizationService::Instance();
        // A copy, since the loop below changes the current language and this one has to be
        // restored at the end.
        const std::string spoken = texts.CurrentLanguage();
        std::vector<std::string> faults;
        for (const Fit& fit : Fits) {
            player.Resize(fit.size);
            if (fit.notch) {
                // Rounded to whole pixels: 70 on a width of 1280, 132 on 2400 and 56 on 1024.
                const float notch = std::round(fit.size.x * NotchShare);
                Screen::safeArea = {{notch, 0}, fit.size};
                // The cutout takes only the middle of the left edge, from 324 to 756 on a height
                // of 1080, while the safe area gives up the whole strip.
                Screen::cutouts = {{{0, fit.size.y * 0.3f}, {notch, fit.size.y * 0.7f}}};
            }
            for (const std::string& language : texts.GetAvailableLanguages()) {
                texts.SetLanguage(language);
                // The new size and language need frames to reach the screen; without them the
                // checks below would look at the previous layout.
                player.RunFrames(2);
                const std::string where = Describe(fit, language);
                for (const std::string& fault : ui::TextFaults())
                    faults.push_back(where + ": " + fault);
                for (const std::string& fault : ui::ControlFaults())
                    faults.push_back(where + ": " + fault);
                // An empty function must not be called, as std::function would throw, so an empty
                // list stands in for it.
                for (const std::string& fault : alsoCheck ? alsoCheck() : std::vector<std::string>())
                    faults.push_back(where + ": " + fault);
                for (const std::string& text : ui::VisibleTexts()) {
                    if (IsRawKey(text))
                        faults.push_back(where + ": shows the key \"" + text + "\"");
                }
            }
            // Otherwise the cutout of a notched phone would still be there for the next size,
            // which has none.
            Screen::cutouts.clear();
        }
        texts.SetLanguage(spoken);
        player.Resize({1280, 720});
        player.RunFrames(2);
        return faults;
    }

    Mechanic mechanic{player};
};

}  // namespace

TEST(PlayScreensRawKeys, AreToldFromTexts) {
    for (const char* key : {"menu_exit", "Paused: %hud_paused%", "car_keys"})
        EXPECT_TRUE(IsRawKey(key)) << key;
    for (const char* text : {"Exit", "Front Left Wheel", "12 km/h", "E_Sprint Night", "snake_case in a sentence"})
        EXPECT_FALSE(IsRawKey(text)) << text;
}

TEST_F(PlayScreens, TheMainMenuAndTheRewardedCardFitEverywhere) {
    player.Start({.scene = "MainMenu"});
    player.AwaitControl("Continue");
    EXPECT_THAT(Faults(), IsEmpty());

    Ads::AdsManager::ShowRewarded(nullptr);
    player.Wait(1);
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(PlayScreens, TheGarageOnFootFitsEverywhere) {
    player.Start();
    player.Wait(1);
    EXPECT_THAT(Faults(), IsEmpty());

    // Now with the part in hand and its slot close by, which is a different state of the screen
    // from the empty-handed one above.
    mechanic.PickUp("Battery");
    mechanic.Approach(Mechanic::Slot("Battery").Owner());
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(PlayScreens, TheShowroomAndAFullCartFitEverywhere) {
    player.Start({.scene = "Garage"});
    player.AwaitControl("OK");
    player.Tap("OK");
    EXPECT_THAT(Faults(), IsEmpty());

    player.Tap("Customize");
    player.Tap("paint_green");
    player.Tap("custom_spoilers");
    player.Tap("spoiler_race_wing");
    player.Tap("custom_upgrades");
    player.Tap("upgrade_engine");
    // Shows that the choices above reached the cart; without this, the sweep could pass on a
    // screen that has no purchase to show.
    EXPECT_TRUE(player.Sees("Purchase"));
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(PlayScreens, TheQuestMenuFitsEverywhere) {
    player.Start();
    player.AwaitControl("Quest Badge");
    player.Tap("Quest Badge");
    player.Wait(0.5f);
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(PlayScreens, TheMarketFitsEverywhere) {
    mechanic.StartInCar({.input = autoplay::Input::Touch});
    autoplay::Driver(player).DriveTo(Town::Places::SellerParking().position);
    mechanic.GetOut();
    mechanic.Approach(Scene::Find<NPC::NPCView>()->Owner());
    mechanic.Use(InputCommandTypes::NPCInteraction);
    player.Wait(0.5f);
    EXPECT_THAT(Faults(), IsEmpty());

    player.Tap("category_tuning");
    player.Wait(0.3f);
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(PlayScreens, TheCarsControlsAndThePausePanelFitEverywhere) {
    mechanic.StartInCar({.input = autoplay::Input::Touch});
    mechanic.DriveAhead(14);
    EXPECT_THAT(Faults(), IsEmpty());

    player.Tap("Pause");
    player.AwaitControl("Resume");
    EXPECT_THAT(Faults(), IsEmpty());
}

// The same drive as in the touch test before it, but with keyboard input, so that the screen is
// checked for that way of playing too.
TEST_F(PlayScreens, TheCarsKeysFitEverywhere) {
    mechanic.StartInCar({.input = autoplay::Input::Keyboard});
    mechanic.DriveAhead(14);
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(PlayScreens, TheProvingGroundAndItsOptionsFitEverywhere) {
    player.Start({.scene = "ProvingGround"});
    player.Wait(1);
    EXPECT_THAT(Faults(), IsEmpty());

    player.Tap("Options");
    player.AwaitControl("Keys");
    EXPECT_THAT(Faults(), IsEmpty());

    player.Tap("Keys");
    player.Wait(0.5f);
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(PlayScreens, TheRaceHudWithItsScoresFitsEverywhere) {
    mechanic.StartInCar({.input = autoplay::Input::Touch});
    autoplay::StartFirstRace(player);
    Pelto_Player& racer = *Pelto_GameplayManager::Instance()->player;
    // Points keep coming in, so that the score box stays up, with figures as wide as a long drift gives.
    const auto earn = [&] {
        // Each call adds to all three scores. The 30 calls before the sweep bring drift to at
        // least 33330, stunt to 3330 and speed to 330, and the sweep adds one more call for each
        // size and language.
        racer.score_Drift += 1111;
        racer.score_Stunt += 111;
        racer.score_Speed += 11;
    };
    // The score box and the race's gauges at the top each keep clear of the panels around them.
    const auto panelsClear = [&] {
        earn();
        std::vector<std::string> faults;
        const std::pair<const char*, std::vector<const char*>> neighbours[] = {
            {"Scores", {"Minimap", "Money", "Pause", "Car Status", "Mission", "Mission Toast", "Quest Badge"}},
            {"Mission", {"Minimap", "Quest Badge"}}};
        for (const auto& [name, others] : neighbours) {
            const Object& panel = *Scene::FindObject(name);
            // A hidden panel is a fault in itself, as there would be nothing on screen to compare
            // and the check would pass without having tested anything.
            if (!ui::IsVisible(panel)) {
                faults.push_back(fmt::format("{} is hidden", name));
                continue;
            }
            for (const char* other : others) {
                // A neighbour may be absent or hidden in this state of the game; it is then
                // skipped, unlike the panel itself, which has to exist.
                const Object* near = Scene::FindObject(other);
                if (near && ui::IsVisible(*near) && ui::ScreenRect(panel).Overlaps(ui::ScreenRect(*near)))
                    faults.push_back(fmt::format("{} overlaps {}", name, other));
            }
        }
        return faults;
    };
    for (int i = 0; i < 30; ++i) {
        earn();
        player.RunFrames();
    }
    EXPECT_THAT(Faults(panelsClear), IsEmpty());
}

TEST_F(PlayScreens, TheScoreBoxWaitsForPointsBeforeItShows) {
    mechanic.StartInCar({.input = autoplay::Input::Touch});
    const Object& scores = *Scene::FindObject("Scores");
    bool shownEmpty = false;
    // Stops at the first frame that shows the box, so even a brief appearance within the 90 frames
    // is caught.
    for (int frame = 0; frame < 90 && !shownEmpty; ++frame) {
        player.RunFrames();
        shownEmpty = ui::IsVisible(scores);
    }
    EXPECT_FALSE(shownEmpty) << "the score box greets the driver with zeros";

    Pelto_GameplayManager::Instance()->player->score_Drift += 40;
    player.Wait(0.5f);
    EXPECT_TRUE(ui::IsVisible(scores));
}

TEST_F(PlayScreens, TheTaxiFitsEverywhere) {
    mechanic.StartInCar({.input = autoplay::Input::Touch});
    player.Tap("Taxi");
    player.Wait(1);
    EXPECT_THAT(Faults(), IsEmpty());

    // With a fare aboard the time left shows as well.
    Quests::TaxiManager& taxi = *Scene::Find<Quests::TaxiManager>();
    autoplay::Driver(player).DriveTo(taxi.Passenger()->Position());
    // The passenger's object going inactive is taken as the sign that the fare is aboard.
    player.Await("the passenger", [&] { return !taxi.Passenger()->ActiveSelf(); }, 3);
    player.Wait(0.5f);
    // Ends the test here if the time is not shown, since the sweep below would then be checking
    // the wrong state.
    ASSERT_TRUE(player.Sees("Time Left"));
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(PlayScreens, TheFinishAndThePursuitFitEverywhere) {
    mechanic.StartInCar({.input = autoplay::Input::Touch});
    autoplay::StartFirstRace(player);
    Pelto_GameplayManager& races = *Pelto_GameplayManager::Instance();
    // The race is ended by a direct call, so the finish is reached without driving the course.
    races.MissionCompleted(true);
    player.Wait(0.5f);
    EXPECT_THAT(Faults(), IsEmpty());

    player.Wait(3);
    // The marker may be inactive at this point, and the lookup would pass over it without
    // Inactive::Include.
    races.EnteredMarker(Scene::FindObject("Getaway Car", Inactive::Include)->Require<Pelto_Marker>());
    player.Await("the chase", [&] { return races.gameState == Pelto_GameStates::GameState::Started; });
    player.Wait(2);
    EXPECT_THAT(Faults(), IsEmpty());
}
