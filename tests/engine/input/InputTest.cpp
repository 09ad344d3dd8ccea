/*
 * Feeds raw device changes to the input system, runs frames and checks the pointers, the values of
 * actions and the events they raise. The fixture loads its actions from the JSON text, enables
 * them and keeps references to three; Record notes an action's events in heard, so that their
 * order and number can be compared. Fed changes show in the frames run afterwards, so several fed
 * before one frame count as simultaneous. Rebinding and saved overrides are judged by the
 * resulting display text and values.
 */
#include "engine/input/Accelerometer.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputFeed.h"
#include "engine/input/RebindOperation.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The dead zone of 0.2 and the scale of 2 and -2 enter into the values expected below. Keyboard/d
// belongs to both Steer and Walk.
constexpr std::string_view Driving = R"({"name": "Driving", "maps": [{"name": "Car", "actions": [
    {"name": "Start/Stop", "bindings": [{"path": "Keyboard/i"}, {"path": "Gamepad/dpad/up"}]},
    {"name": "Steer", "kind": "Value", "expects": "Axis", "bindings": [
        {"composite": "Axis", "parts": [
            {"name": "negative", "path": "Keyboard/a"}, {"name": "positive", "path": "Keyboard/d"}]},
        {"path": "Gamepad/leftStick/x", "processors": {"deadZone": 0.2}}]},
    {"name": "Walk", "kind": "PassThrough", "expects": "Vector2", "bindings": [
        {"composite": "Vector2", "parts": [
            {"name": "up", "path": "Keyboard/w"}, {"name": "right", "path": "Keyboard/d"}]},
        {"path": "Mouse/delta", "processors": {"scale": [2, -2]}}]}]}]})";

class InputTest : public EngineTest {
protected:
    InputTest() { asset->Enable(); }

    void Record(InputAction& action) {
        action.Started.Add([this] { heard.push_back("started"); });
        action.Performed.Add([this] { heard.push_back("performed"); });
        action.Canceled.Add([this] { heard.push_back("canceled"); });
    }
    void SetKey(Key key, bool down) {
        InputFeed::SetKey(key, down);
        RunFrames();
    }

    // Must stay ahead of the three references, which are initialised from it and point into it.
    // Once a test resets the asset, they may not be used.
    std::shared_ptr<InputActionAsset> asset = InputActionAsset::FromJson(Driving);
    InputAction& ignition = *asset->FindAction("Start/Stop");
    InputAction& steer = *asset->FindAction("Car/Steer");
    InputAction& walk = *asset->FindAction("Walk");
    std::vector<std::string> heard;
};

TEST_F(InputTest, FingersAreTrackedApartWithOneSummedMovementAFrame) {
    InputFeed::PressFinger(7, {100, 100});
    InputFeed::PressFinger(9, {500, 100});
    RunFrames();
    InputFeed::MoveFinger(9, {510, 100});
    InputFeed::MoveFinger(9, {530, 90});
    InputFeed::LiftFinger(7);
    RunFrames();

    ASSERT_EQ(Pointers::All().size(), 2u);
    EXPECT_TRUE(Pointers::All()[0].ended);
    // Both moves of the frame add up: from 500 to 530 and from 100 to 90.
    EXPECT_EQ(Pointers::All()[1].delta, Vec2(30, -10));
    EXPECT_FALSE(Pointers::All()[1].began);

    InputFeed::ReleaseAll();
    RunFrames();
    // The finger lifted earlier was listed for the frame of its end and is gone now; the other one
    // is reported as canceled.
    ASSERT_EQ(Pointers::All().size(), 1u);
    EXPECT_TRUE(Pointers::All()[0].canceled);
}

TEST_F(InputTest, TheLeftMouseButtonIsAPointerUnlessTheCursorIsLocked) {
    for (const CursorLock lock : {CursorLock::Locked, CursorLock::None}) {
        Cursor::lock = lock;
        InputFeed::SetMouseButton(MouseButton::Left, true);
        // Press and release both come before the frame, yet the press must still be seen. With the
        // cursor locked it shows only as a mouse button.
        InputFeed::SetMouseButton(MouseButton::Left, false);
        RunFrames();
        EXPECT_TRUE(Mouse::Pressed(MouseButton::Left));
        EXPECT_EQ(Pointers::All().size(), lock == CursorLock::None ? 1u : 0u);
    }
}

TEST_F(InputTest, ATapShorterThanAFrameIsPerformedOnce) {
    Record(ignition);
    InputFeed::SetKey(Key::I, true);
    InputFeed::SetKey(Key::I, false);
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("started", "performed", "canceled"));
}

TEST_F(InputTest, DisablingCancelsAndAHeldButtonDoesNotFireAgainOnEnabling) {
    // Pressed before recording begins, so its started and performed are not in the list.
    SetKey(Key::I, true);
    Record(ignition);
    asset->Disable();
    RunFrames();
    EXPECT_EQ(ignition.Value(), 0);
    // The key is still down. Enabling must not take that for a new press, so only the cancellation
    // from Disable is heard.
    asset->Enable();
    RunFrames();
    SetKey(Key::I, false);
    EXPECT_THAT(heard, ElementsAre("canceled"));
}

TEST_F(InputTest, TheBindingMovedFurthestGivesTheValue) {
    InputFeed::SetGamepadControl("leftStick/x", 0.15f);
    RunFrames();
    EXPECT_EQ(steer.Value(), 0);
    InputFeed::SetGamepadControl("leftStick/x", 0.6f);
    RunFrames();
    // The rest of the range is stretched beyond the dead zone: (0.6 - 0.2) / (1 - 0.2) = 0.5.
    // Below, the key's -1 wins because its size of 1 exceeds 0.5.
    EXPECT_FLOAT_EQ(steer.Value(), 0.5f);
    SetKey(Key::A, true);
    EXPECT_EQ(steer.Value(), -1);
}

TEST_F(InputTest, APassThroughActionReportsItsReturnToZero) {
    std::vector<Vec2> values;
    walk.Performed.Add([&](InputAction& action) { values.push_back(action.Vector()); });
    InputFeed::MoveMouse({}, {3, 4});
    RunFrames(3);
    // The movement (3, 4) is scaled to (6, -8). The next frame reports the return to zero once,
    // and the third adds nothing.
    EXPECT_THAT(values, ElementsAre(Vec2(6, -8), Vec2()));

    SetKey(Key::W, true);
    SetKey(Key::D, true);
    // Two keys at once would give (1, 1), which is brought back to length 1.
    EXPECT_THAT(walk.Vector(), IsNear(Vec2(0.707f, 0.707f), 0.01f));
}

TEST_F(InputTest, TypingDrivesNoAction) {
    Record(ignition);
    Keyboard::SetTextEntry(true);
    InputFeed::Type("i");
    SetKey(Key::I, true);
    EXPECT_EQ(Keyboard::TypedText(), "i");
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(InputTest, AListenerMayDestroyTheAsset) {
    // Added ahead of the recording listeners, so the asset dies while Started is being dispatched.
    // That dispatch still reaches the recorder, but no performed follows.
    ignition.Started.Add([this] { asset.reset(); });
    Record(ignition);
    SetKey(Key::I, true);
    EXPECT_THAT(heard, ElementsAre("started"));
}

TEST_F(InputTest, ARebindPassesOverHeldKeysAndIsRestoredFromItsJson) {
    SetKey(Key::Enter, true);
    // Binding 0 is the composite and 1 its negative part, so the new key replaces A while D stays.
    auto rebind = std::make_unique<RebindOperation>(steer, 1);
    EXPECT_EQ(rebind->ExpectedControlType(), "Button");
    // The operation is destroyed from within its own event, so it may not touch itself after
    // raising it.
    rebind->Completed.Add([&] { rebind.reset(); });
    rebind->Start();
    RunFrames();
    SetKey(Key::LeftArrow, true);
    EXPECT_FALSE(rebind);
    EXPECT_EQ(steer.Display(0).text, "Left Arrow/D");
    EXPECT_EQ(steer.Display(0, {.ignoreBindingOverrides = true}).text, "A/D");

    const auto next = InputActionAsset::FromJson(Driving);
    // The saved overrides contain none for this action; loading must replace the whole set, which
    // brings the display back to I.
    next->FindAction("Start/Stop")->SetOverride(0, "Keyboard/k");
    EXPECT_TRUE(next->LoadOverrides(asset->SaveOverrides()));
    next->Enable();
    RunFrames();
    // The left arrow is still held, so the restored binding gives -1 at once.
    EXPECT_EQ(next->FindAction("Steer")->Value(), -1);
    EXPECT_EQ(next->FindAction("Start/Stop")->Display(0).text, "I");
}

TEST_F(InputTest, EscapeCancelsARebind) {
    RebindOperation rebind(ignition, 0);
    rebind.Canceled.Add([this] { heard.push_back("canceled"); });
    rebind.Start();
    SetKey(Key::Escape, true);
    // The rebind has ended with Escape, so K must not be taken as the new key.
    SetKey(Key::K, true);
    EXPECT_THAT(heard, ElementsAre("canceled"));
    EXPECT_EQ(ignition.Display(0).text, "I");
}

TEST_F(InputTest, APadBindingNamesThePadInUse) {
    InputFeed::SetGamepadLayout(std::string(Controls::DualSenseLayout));
    RunFrames();
    const BindingDisplay display = ignition.Display(1);
    EXPECT_EQ(display.controlPath, "dpad/up");
    EXPECT_EQ(display.deviceLayout, Controls::DualSenseLayout);
    EXPECT_TRUE(Controls::IsLayoutBasedOn(display.deviceLayout, "Gamepad"));
}

TEST_F(InputTest, MalformedOverridesLeaveTheBindingsAsTheyWere) {
    ignition.SetOverride(0, "Keyboard/k");
    // The cases run from broken JSON through wrong types to a path of an unknown device; the
    // override set before must outlast each of them.
    for (const char* json : {"{\"bindings\": [", "[]", R"({"bindings": 3})", R"({"bindings": [{"path": "Harp/c"}]})"}) {
        EXPECT_FALSE(asset->LoadOverrides(json)) << json;
        EXPECT_TRUE(log.TakeError("binding overrides"));
        EXPECT_EQ(ignition.Display(0).text, "K");
    }
}

TEST_F(InputTest, MalformedActionsAreLoggedAndGiveNoAsset) {
    // Each replacement spoils one name: a key, a part that an Axis composite lacks, and a
    // processor in the wrong case.
    for (const std::string& json : {std::string("{"), Replace(Driving, "Keyboard/i", "Keyboard/ii"),
                                    Replace(Driving, "negative", "up"), Replace(Driving, "deadZone", "deadzone")}) {
        EXPECT_FALSE(InputActionAsset::FromJson(json));
        EXPECT_TRUE(log.TakeError("input actions"));
    }
}

}  // namespace
