/*
 * Gives UI tests a canvas, boxes to place on it, a finger to touch them with and a matcher for
 * where an element lies on the screen. Every helper that changes the screen or the finger runs a
 * frame before it returns, so a test can check the result straight away.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspect.h"
#include "support/EngineTest.h"

/// An engine with one screen canvas of 1280 x 720, one pixel to a unit.
class CanvasTest : public EngineTest {
protected:
    // The initialiser of root has made the canvas before this body runs, so the frame in Resize
    // already includes it.
    CanvasTest() { Resize({1280, 720}); }

    void Resize(engine::Vec2 size) {
        engine::Screen::size = size;
        engine::Screen::safeArea = {{0, 0}, size};
        RunFrames();
    }

    /// A box by its lower left corner in its parent.
    static engine::Object& AddAt(engine::Object& parent, std::string name, engine::Vec2 corner, engine::Vec2 size) {
        return engine::ui::AddBox(parent, std::move(name),
                                  {.anchor = engine::ui::Anchor::BottomLeft, .offset = corner, .size = size});
    }

    void Press(engine::Vec2 position, int finger = 1) {
        engine::InputFeed::PressFinger(finger, position);
        RunFrames();
    }
    void Move(engine::Vec2 position, int finger = 1) {
        engine::InputFeed::MoveFinger(finger, position);
        RunFrames();
    }
    void Lift(int finger = 1) {
        engine::InputFeed::LiftFinger(finger);
        RunFrames();
    }
    void Tap(engine::Vec2 position) {
        // Press and lift take a frame each, so the finger is down for one frame and never comes
        // and goes within the same one.
        Press(position);
        Lift();
    }

    engine::Object& root = engine::ui::Canvas::Create("Canvas").Owner();
};

MATCHER_P2(IsOnScreenAt, corner, size, "lies at " + engine::ToText(corner) + " with the size " + engine::ToText(size)) {
    // The matched value is dereferenced, so it must be a pointer or reference handle that is not
    // null.
    const engine::Rect rect = engine::ui::ScreenRect(*arg);
    *result_listener << "which lies at " << engine::ToText(rect.min) << " with the size "
                     << engine::ToText(rect.Size());
    return engine::Distance(rect.min, corner) < 0.01f && engine::Distance(rect.Size(), size) < 0.01f;
}
