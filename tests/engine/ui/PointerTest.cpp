/*
 * Drives UI controls through simulated pointer input on a canvas and checks which control is hit
 * and which events it gets. Buttons from AddButton share one click counter, so a test reads the
 * outcome of a whole press, move and lift sequence from one number. Recorder instead writes down
 * the events it hears, in order, for checks of bubbling and dragging.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "support/CanvasTest.h"

using namespace engine;
using namespace engine::ui;
using testing::ElementsAre;

namespace {

class Recorder : public Component, public IPressListener, public IDragListener, public IHoverListener {
public:
    std::vector<std::string> heard;

    void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    // Only the horizontal part of the movement is kept, so drags in these tests should run along
    // x.
    void OnDrag(const PointerEvent& event) override { heard.push_back("drag " + ToText(event.delta.x)); }
    void OnEndDrag(const PointerEvent&) override { heard.push_back("end"); }
    void OnPointerEnter(const PointerEvent&) override { heard.push_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { heard.push_back("exit"); }
};

class CanvasPointers : public CanvasTest {
protected:
    Button& AddButton(Object& parent, Vec2 corner) {
        Button& button = AddAt(parent, "Button", corner, {100, 100}).Add<Button>();
        button.Clicked.Add([this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(CanvasPointers, AButtonClicksOnAReleaseOverIt) {
    AddButton(root, {0, 0});
    Press({50, 50});
    EXPECT_EQ(clicks, 0);
    Lift();
    EXPECT_EQ(clicks, 1);

    // The button spans x from 0 to 100, so a lift at 150 is off it and gives no click. ReleaseAll
    // ends the second press without a click as well, so the count stays at 1.
    Press({50, 50});
    Move({150, 50});
    Lift();
    Press({50, 50});
    InputFeed::ReleaseAll();
    RunFrames();
    EXPECT_EQ(clicks, 1);

    // Press and release both arrive before a frame runs. The click must still be noticed, which
    // takes the count to 2.
    InputFeed::MoveMouse({50, 50}, {});
    InputFeed::SetMouseButton(MouseButton::Left, true);
    InputFeed::SetMouseButton(MouseButton::Left, false);
    RunFrames();
    EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasPointers, TwoFingersHoldTwoButtons) {
    const Button& left = AddButton(root, {0, 0});
    const Button& right = AddButton(root, {200, 0});
    Press({50, 50}, 1);
    Press({250, 50}, 2);
    // Finger 1 leaves both buttons, yet the left one stays pressed: a press belongs to its finger
    // until that finger is lifted.
    Move({600, 600}, 1);
    EXPECT_TRUE(left.IsPressed() && right.IsPressed());
    Lift(2);
    EXPECT_TRUE(left.IsPressed());
    EXPECT_FALSE(right.IsPressed());
}

TEST_F(CanvasPointers, APressSurvivesABlinkButNotBeingHidden) {
    Button& button = AddButton(root, {0, 0});
    Press({50, 50});
    // Off and on again with no frame between them keeps the press. Below, a frame runs while the
    // button is inactive, and that drops it.
    button.Owner().SetActive(false);
    button.Owner().SetActive(true);
    Lift();
    EXPECT_EQ(clicks, 1);

    Press({50, 50});
    button.Owner().SetActive(false);
    RunFrames();
    button.Owner().SetActive(true);
    EXPECT_FALSE(button.IsPressed());
    Lift();
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasPointers, EventsBubbleUpAndADragIsSummedOverTheFrame) {
    Object& zone = AddBox(root, "Zone");
    Recorder& recorder = zone.Add<Recorder>();
    // The picture takes the hit but has no listener, so what the recorder on its parent hears has
    // bubbled up.
    AddAt(zone, "Picture", {0, 0}, {100, 100}).Add<Image>().catchesPointer = true;
    Press({50, 50});
    // Two moves fall in one frame: 3 units to 53, then 4 to 57, heard as a single "drag 7". The
    // idle frames after them add no further drag.
    InputFeed::MoveFinger(1, {53, 50});
    Move({57, 50});
    RunFrames(3);
    Lift();
    EXPECT_THAT(recorder.heard, ElementsAre("enter", "down", "drag 7", "up", "end", "exit"));
}

TEST_F(CanvasPointers, TheTopmostCatcherIsHit) {
    Object& low = AddButton(root, {0, 0}).Owner();
    Object& clip = AddAt(root, "Clip", {0, 0}, {80, 80});
    clip.Add<Clip>();
    // This button reaches from x 50 to 150, but the clip ends at 80. At 60 it lies over the lower
    // button and wins; at 90 it is clipped away and the lower one is hit.
    Object& high = AddButton(clip, {50, 0}).Owner();
    EXPECT_EQ(HitAt({60, 50}), &high);
    EXPECT_EQ(HitAt({90, 50}), &low);
    EXPECT_THAT(ControlFaults(), ElementsAre("Canvas/Clip/Button overlaps Canvas/Button"));

    Object& cover = AddBox(Canvas::Create("Window", 1).Owner(), "Cover");
    cover.Add<Image>().catchesPointer = true;
    // With the cover in front, the lower button has no point left that can be pressed.
    EXPECT_EQ(PressPoint(low), std::nullopt);
    cover.Add<CanvasGroup>().blocksPointers = false;
    EXPECT_EQ(HitAt({60, 50}), &high);

    // A group that is not interactable still lets its buttons be hit, but the tap makes no click.
    root.Add<CanvasGroup>().interactable = false;
    Tap({60, 50});
    EXPECT_EQ(clicks, 0);
}

TEST_F(CanvasPointers, AButtonMayDestroyItselfWhenClicked) {
    Button& button = AddButton(root, {0, 0});
    const Ref<Object> object = button.Owner();
    // This handler runs after the counting one from AddButton. The second tap finds no button, so
    // the count stays at 1.
    button.Clicked.Add([&] { object->DestroyNow(); });
    Tap({50, 50});
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasPointers, AWorldCanvasIsPressedThroughTheCamera) {
    Object& eye = Object::Create("Eye");
    eye.SetTag(Camera::MainTag);
    const Camera& camera = eye.Add<Camera>();
    Object& sign = Object::Create("Sign");
    sign.SetPose({1, 0, 4}, Euler(0, 30, 0));
    // The scale makes the 100-unit button one world unit wide. The taps at 95 and 105 fall on
    // either side of its right edge, so only the first clicks.
    sign.SetLocalScale(Vec3(0.01f));
    sign.Add<Canvas>([](Canvas& canvas) { canvas.mode = Canvas::Mode::World; });
    AddButton(sign, {0, 0});

    Tap(Vec2(camera.WorldToScreen(sign.PointToWorld({95, 95, 0}))));
    Tap(Vec2(camera.WorldToScreen(sign.PointToWorld({105, 95, 0}))));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
