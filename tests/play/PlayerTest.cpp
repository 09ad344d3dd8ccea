// The automatic player itself, and the road from SDL's events to the canvas, on a stage of two buttons.

#include "engine/core/Application.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/InputActionAsset.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "play/PlayTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Each button counts its clicks in Preferences under its own name, so a test can read the count
// without holding the button, and even after a restart has rebuilt the stage.
class PlayerTest : public PlayTest {
protected:
    void Start() {
        // The stage builds the canvas afresh and points the three references at the new objects,
        // so they are usable only after Start.
        player.Start({.stage = [this] {
            canvas = ui::Canvas::Create("Canvas").Owner();
            left = AddButton("Left", {.anchor = ui::Anchor::BottomLeft, .size = {200, 100}});
            right = AddButton("Right", {.anchor = ui::Anchor::TopRight, .size = {200, 100}});
        }});
    }

    ui::Button& AddButton(const std::string& name, const ui::Placement& placement) {
        auto& button = ui::AddBox(*canvas, name, placement).Add<ui::Button>();
        // The name is captured by value because the handler outlives the parameter, which is often
        // a temporary.
        button.Clicked.Add([name] { Preferences::SetInt(name, Preferences::GetInt(name) + 1); });
        return button;
    }

    static int Clicks(std::string_view button) { return Preferences::GetInt(button); }

    Ref<Object> canvas;
    Ref<ui::Button> left;
    Ref<ui::Button> right;
};

TEST_F(PlayerTest, TwoFingersHoldTwoButtonsAtOnce) {
    Start();
    // The handle tells Lift which finger to raise while the other stays down.
    const autoplay::Finger first = player.Press("Left");
    player.Press("Canvas/Right");
    player.Wait(0.5f);
    EXPECT_TRUE(left->IsPressed() && right->IsPressed());

    player.Lift(first);
    player.RunFrames();
    EXPECT_FALSE(left->IsPressed());
    EXPECT_TRUE(right->IsPressed());
    EXPECT_EQ(Clicks("Left"), 1);
}

TEST_F(PlayerTest, AControlThatIsMissingHiddenOrCoveredCannotBeTapped) {
    Start();
    left->Owner().SetActive(false);
    // Added after Right and with a default placement, the curtain lies over it, so the failure for
    // Right must name the curtain.
    AddButton("Curtain", {});
    player.RunFrames();
    // The first pair gives the list its type, which lets the others be plain braces. Each holds a
    // control and a text its failure must contain.
    for (const auto& each : {std::pair{"Middle", "no control"}, {"Left", "hidden"}, {"Right", "Curtain"}})
        EXPECT_THAT([&] { player.Tap(each.first); }, ThrowsMessage<autoplay::Failure>(HasSubstr(each.second)));
}

TEST_F(PlayerTest, LosingTheFocusStopsTimeAndLetsGoWithoutAClick) {
    Start();
    player.Press("Left");
    player.SetKey(Key::W, true);
    player.RunFrames();
    const float before = Time::Now();
    player.SetFocus(false);
    player.Wait(1);
    EXPECT_EQ(Time::Now(), before);

    // Checked after the focus returns, so neither the finger nor the key may come back with it.
    player.SetFocus(true);
    EXPECT_FALSE(left->IsPressed() || Keyboard::Held(Key::W));
    EXPECT_EQ(Clicks("Left"), 0);
}

TEST_F(PlayerTest, EveryKeyThePadAndTheTiltArrive) {
    Start();
    for (int index = 0; index < static_cast<int>(Key::Count); ++index) {
        player.TapKey(static_cast<Key>(index));
        EXPECT_TRUE(Keyboard::Released(static_cast<Key>(index))) << index;
    }

    Accelerometer::SetEnabled(true);
    player.Tilt(0.2f);
    // The raw stick axis grows downwards and the control's upwards, so -1 is read below as (0, 1).
    player.SetPad("lefty", -1);
    player.SetPad("dpright", 1);
    player.RunFrames();
    EXPECT_NEAR(Accelerometer::Acceleration().x, 0.2f, 1e-5f);
    EXPECT_EQ(Controls::Find("Gamepad/leftStick")->read(), Vec2(0, 1));
    EXPECT_EQ(Controls::Find("Gamepad/dpad")->read(), Vec2(1, 0));
}

TEST_F(PlayerTest, ControlsAndPicturesFollowTheWindowsSize) {
    Start();
    EXPECT_EQ(player.Look().width, 1280);
    player.Resize({800, 600});
    // Right hangs on the top right corner, so it moves when the window narrows from 1280 to 800,
    // and the click has to land at its new place.
    player.Click("Right");
    EXPECT_EQ(Clicks("Right"), 1);
    EXPECT_EQ(player.Look().height, 600);
}

TEST_F(PlayerTest, ARestartFindsWhatAQuitSavedAndNotWhatAKillLost) {
    const auto tapOnce = [&] {
        Start();
        player.Tap("Left");
        return Clicks("Left");
    };
    EXPECT_EQ(InEarlierRun(tapOnce), 1);
    // This run starts from the saved 1 and taps to 2, but the kill drops that, so the last Start
    // finds 1 again.
    EXPECT_EQ(InEarlierRun(tapOnce, Ending::Kill), 2);
    EXPECT_THROW(InEarlierRun([] { Log::Error("An error that nobody expected"); }), autoplay::Failure);
    Start();
    EXPECT_EQ(Clicks("Left"), 1);
}

}  // namespace
