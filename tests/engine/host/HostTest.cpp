/*
 * Runs the host with a real window on a virtual display, where clicks, keys and resizing come from
 * outside, and checks what the engine makes of them. RealWindow sets up the display, a data folder
 * and the host, and RunUntil runs real frames until a condition holds or its tries run out. The
 * remaining tests hand SDL events straight to the input, time the frame pacer and map locale names
 * to languages.
 */
#include "engine/host/Host.h"
#include "engine/core/Application.h"
#include "engine/host/FramePacer.h"
#include "engine/host/Locale.h"
#include "engine/input/Keyboard.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "support/EngineTest.h"
#include "support/Program.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <filesystem>

using namespace engine;

namespace {

/// A real window on a virtual display, worked from outside as a player would.
class RealWindow : public testing::Test {
protected:
    // The members are built before this body runs, so the window is already there to be found. At
    // 0 0 its own coordinates match those of the display, which the mouse commands use.
    RealWindow() { VirtualDisplay::Do("search --sync --name Pane windowmove 0 0 windowfocus --sync"); }

    /// Frames take real time here, since the events come from another process.
    bool RunUntil(const std::function<bool()>& condition) {
        FramePacer pacer;
        // At 100 frames a second, 1000 tries give up after about ten seconds.
        for (int frame = 0; frame < 1000 && !condition(); ++frame)
            host->Frame(pacer.WaitForFrame(100));
        return condition();
    }

    // The order matters: the host needs the display for its window and the path of the folder.
    // Destruction runs backwards, so the host goes first.
    VirtualDisplay display;
    TemporaryFolder data;
    std::optional<Host> host{std::in_place, Host::Options{.window = {.title = "Pane", .width = 640, .height = 360},
                                                          .loop = {.dataFolder = data.Path()}}};
};

TEST_F(RealWindow, AnswersClicksAndKeys) {
    int clicks = 0;
    Object& canvas = ui::Canvas::Create("Canvas").Owner();
    Object& corner = ui::AddBox(canvas, "Corner", {.anchor = ui::Anchor::TopLeft, .size = {200, 100}});
    corner.Add<ui::Button>().Clicked.Add([&] { ++clicks; });
    host->Frame(0.01f);

    // The click at y = 340 misses the 200 x 100 button in the top left corner and the one at y =
    // 20 hits it, hence a single click.
    VirtualDisplay::Do("mousemove 50 340 sleep 0.1 click 1 mousemove 50 20 click 1 keydown Left");
    EXPECT_TRUE(RunUntil([] { return Keyboard::Held(Key::LeftArrow); }));
    EXPECT_EQ(clicks, 1);

    Keyboard::SetTextEntry(true);
    host->Frame(0.01f);
    VirtualDisplay::Do("keyup Left type Q");
    EXPECT_TRUE(RunUntil([] { return Keyboard::TypedText() == "Q"; }));
}

TEST_F(RealWindow, FollowsItsSizeAndPausesWithoutTheFocus) {
    VirtualDisplay::Do("search --name Pane windowsize 800 600");
    EXPECT_TRUE(RunUntil([] { return Screen::size == Vec2(800, 600); }));
    EXPECT_EQ(Screen::safeArea.max, Screen::size);

    VirtualDisplay::Do("search --name Pane windowunmap");
    EXPECT_TRUE(RunUntil([&] { return host->IsPaused(); }));
    VirtualDisplay::Do("search --name Pane windowmap --sync windowfocus");
    EXPECT_TRUE(RunUntil([&] { return !host->IsPaused(); }));
}

TEST_F(RealWindow, ASignalQuitsAndFlushesThePreferences) {
    Preferences::SetInt("laps", 3);
    // The loop keeps its steps for the rest of the process, so the step raises the signal only when asked to.
    static bool signalDue = false;
    static const bool hooked = [] {
        Loop::Hook(Loop::Stage::Input, [] {
            // Clearing the flag while reading it makes the step raise the signal once and stay
            // quiet in later frames.
            if (std::exchange(signalDue, false))
                std::raise(SIGTERM);
        });
        return true;
    }();
    (void)hooked;
    signalDue = true;
    // Returns only because the signal raised within the loop asks it to quit.
    host->Run();
    host.reset();
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data.Path()) / Preferences::FileName));
}

TEST_F(EngineTest, APressThatSdlReportsAsBothTouchAndMouseCountsOnce) {
    SdlInput input;
    for (const bool byFinger : {true, false}) {
        // SDL can report one press twice, marking the echo: SDL_MOUSE_TOUCHID on a touch made from
        // the mouse, SDL_TOUCH_MOUSEID on a click made from a finger. Each round sends one real
        // event and one echo.
        input.Deliver({.tfinger = {.type = SDL_FINGERDOWN, .touchId = byFinger ? 1 : SDL_MOUSE_TOUCHID}}, Vec2(1));
        input.Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN,
                                  .which = byFinger ? SDL_TOUCH_MOUSEID : 0,
                                  .button = SDL_BUTTON_LEFT}},
                      Vec2(1));
        RunFrames();
        EXPECT_EQ(std::ranges::count(Pointers::All(), true, &Pointer::began), 1);
        // The finger of the first round is never lifted, so the newest pointer is taken from the
        // back.
        EXPECT_EQ(Pointers::All().back().isMouse, !byFinger);
    }
}

TEST(FramePacer, SleepsAwayTheRestOfEachFrame) {
    FramePacer pacer;
    const std::clock_t before = std::clock();
    float elapsed = 0;
    for (int frame = 0; frame < 10; ++frame)
        elapsed += pacer.WaitForFrame(50);
    EXPECT_GE(elapsed, 0.199f);
    // Ten frames at 50 a second last 0.2 s; using less than half of that as processor time shows
    // that the pacer sleeps and does not spin.
    EXPECT_LT(static_cast<float>(std::clock() - before) / CLOCKS_PER_SEC, elapsed / 2);
}

// The language is what precedes the country, encoding or variant. It must match as a whole, so fil
// does not pass for fi.
TEST(Locale, GivesTheLanguageItsEnglishName) {
    for (const auto& [locale, language] : {std::pair{"ru_RU.UTF-8", "Russian"},
                                           {"tr", "Turkish"},
                                           {"de_DE@euro", "German"},
                                           {"C.UTF-8", "English"},
                                           {"", "English"},
                                           {"fil_PH", "Unknown"}})
        EXPECT_EQ(Locale::LanguageOf(locale), language) << locale;
}

}  // namespace
