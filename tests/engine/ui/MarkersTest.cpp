/*
 * Moves one marked target around an unturned camera and checks where its indicator, compass and
 * minimap views land on the canvas. The fixture wires the areas and one shared template into the
 * system. Each test then sets the target's position, runs frames so that the system can react, and
 * reads the view's position in canvas units.
 */
#include "engine/ui/Markers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "support/CanvasTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

class CanvasMarkers : public CanvasTest {
protected:
    CanvasMarkers() {
        system.playerCamera = Object::Create("Eye").Add<Camera>();
        system.indicatorArea = AddBox(root, "Indicators", {.size = {-80, -120}}).Require<Box>();
        system.compassArea = AddAt(root, "Compass", {0, 0}, {360, 20}).Require<Box>();
        system.minimapArea = AddAt(root, "Minimap", {0, 100}, {200, 200}).Require<Box>();

        Object& form = Object::CreateTemplate("Form");
        form.Add<Box>();
        MarkerView& view = form.Add<MarkerView>();
        // One object plays both parts, so the arrow's active state tells whether the target counts
        // as out of view.
        view.outOfView = view.arrow = AddBox(form, "Arrow");
        view.distance = AddBox(form, "Distance").Add<Label>();
        marker.settings = std::make_shared<MarkerSettings>();
        marker.settings->indicatorTemplate = marker.settings->compassTemplate = marker.settings->minimapTemplate = form;
    }

    Object* ViewAt(Vec3 target, Marker::Form form = Marker::Form::Indicator) {
        marker.Owner().SetPosition(target);
        RunFrames();
        return marker.View(form);
    }

    // Both references are bound before the constructor's body runs, which already uses them.
    MarkerSystem& system = root.Add<MarkerSystem>();
    Marker& marker = Object::Create("Target").Add<Marker>();
};

TEST_F(CanvasMarkers, AnIndicatorSitsOnItsTargetOrPointsFromTheRim) {
    const Object* view = ViewAt({5, 1, 20});
    ASSERT_TRUE(view);
    const MarkerView& parts = view->Require<MarkerView>();
    EXPECT_THAT(Vec2(view->Position()), IsNear(Vec2(system.playerCamera->WorldToScreen({5, 1, 20})), 0.1f));
    // The root of 25 + 1 + 400 is about 20.6, shown rounded.
    EXPECT_EQ(parts.distance->Text(), "21 m");
    EXPECT_FALSE(parts.arrow->ActiveSelf());

    // The area spans 40 to 1240 by 60 to 660 on a 1280 x 720 canvas, so this is the middle of its
    // right side.
    EXPECT_THAT(ViewAt({30, 0, 1})->Position(), IsNear(Vec3(1240, 360, 0), 0.1f));
    EXPECT_TRUE(parts.arrow->ActiveSelf());
    EXPECT_THAT(parts.arrow->Up(), IsNear(Axis::Right, 0.01f));

    EXPECT_THAT(ViewAt({0, 0, -10})->Position(), IsNear(Vec3(640, 60, 0), 0.1f));
    EXPECT_LT(ViewAt({-10, 0, -10})->Position().x, 400);
}

TEST_F(CanvasMarkers, ARimOfItsOwnTakesTheMarksOfWhatIsOffTheScreen) {
    system.rimArea =
        AddBox(system.indicatorArea->Owner(), "Rim", {.offset = {0, 50}, .size = {-400, -300}}).Require<Box>();
    const Vec2 seen(system.playerCamera->WorldToScreen({-14, 1, 20}));
    EXPECT_THAT(Vec2(ViewAt({-14, 1, 20})->Position()), IsNear(seen, 0.1f)) << "on the screen, outside the rim";

    // The rim is 800 x 300 around (640, 410), so its right side is at 1040 and its lower one at
    // 260.
    EXPECT_THAT(ViewAt({30, 0, 1})->Position(), IsNear(Vec3(1040, 410, 0), 0.1f));
    EXPECT_THAT(ViewAt({0, 0, -10})->Position(), IsNear(Vec3(640, 260, 0), 0.1f));
}

TEST_F(CanvasMarkers, TheCompassTurnsWithTheCameraAndTheMinimapWithThePlayer) {
    system.player = Object::Create("Player");
    system.player->SetLocalEuler({0, 90, 0});
    // 45 degrees to the camera's right is 90 units from the strip's middle at 180. The player's
    // heading would give 90 instead.
    EXPECT_THAT(ViewAt({50, 0, 50}, Marker::Form::Compass)->Position(), IsNear(Vec3(270, 10, 0), 0.1f));
    // The player faces +X, so the target is 50 ahead and 50 to the left of the map's centre, (100,
    // 200).
    EXPECT_THAT(marker.View(Marker::Form::Minimap)->Position(), IsNear(Vec3(50, 250, 0), 0.1f));
}

TEST_F(CanvasMarkers, FormsHideBeyondTheirLimitAndGoWithTheirMarker) {
    EXPECT_FALSE(ViewAt({0, 0, 500}));
    marker.settings->limitIndicatorRadius = false;
    const Ref<Object> view = ViewAt({0, 0, 500});
    EXPECT_TRUE(view);

    marker.shown = false;
    // Well within range, so only the flag can hide it.
    EXPECT_FALSE(ViewAt({0, 0, 5}));
    marker.Owner().Destroy();
    RunFrames(2);
    EXPECT_FALSE(view);
}

}  // namespace
