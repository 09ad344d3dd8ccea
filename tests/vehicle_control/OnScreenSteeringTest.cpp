#include "content/GameResources.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "vehicle/core/Zelk_RuntimeSettings.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle_control/input/Zelk_MobileInputs.h"

using namespace engine;

namespace {

/// On-screen controls of the joystick kind, set up without steering buttons.
class OnScreenSteering : public EngineTest {
protected:
    OnScreenSteering() {
        Tavrin::Content::RegisterGameResources();
        Zelk_Settings& settings = *Zelk_RuntimeSettings::ZelkSettingsInstance();
        settings.mobileControllerEnabled = true;
        settings.mobileController = Zelk_Settings::MobileController::Joystick;
        Object& canvas = ui::Canvas::Create("Canvas").Owner();
        Object& pad = ui::AddBox(canvas, "Pad", {.size = {200, 200}});
        joystick.backgroundSprite = pad.Get<ui::Box>();
        joystick.handleSprite = ui::AddBox(pad, "Knob", {.size = {60, 60}}).Get<ui::Box>();
        mobile.mobileCanvas = canvas;
        mobile.joystick = joystick;
        RunFrames();
    }

    /// Pushes the stick `share` of the way to its rim, to the right.
    void PushRight(float share) {
        const Object& pad = joystick.backgroundSprite->Owner();
        const Vec2 centre(pad.PointToWorld({}));
        const Vec2 rim(pad.PointToWorld({100, 0, 0}));
        joystick.OnDrag({.position = centre + (rim - centre) * share});
    }

    Zelk_UI_Joystick& joystick = Object::Create("Joystick").Add<Zelk_UI_Joystick>();
    Zelk_MobileInputs& mobile = Object::Create("Zelk_MobileInputs").Add<Zelk_MobileInputs>();
};

// Without buttons to start the sum from, a held stick must still steer by its own amount, not by more each frame.
TEST_F(OnScreenSteering, AStickAloneSteersByWhereItIsHeld) {
    PushRight(0.5f);
    RunFrames(5);
    EXPECT_FLOAT_EQ(mobile.steerInput, 0.5f);

    joystick.OnPointerUp({});
    RunFrames();
    EXPECT_FLOAT_EQ(mobile.steerInput, 0);
}

}  // namespace
