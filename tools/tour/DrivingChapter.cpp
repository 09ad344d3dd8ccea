#include "engine/core/Text.h"
#include "tour/Tour.h"
#include "vehicle/core/Zelk.h"
#include "vehicle_control/camera/Zelk_Camera.h"

namespace {

/// The saloon on the proving ground, seen through each of the camera's modes while it pulls away, then with the touch
/// steering wheel.
const tour::Chapter Driving("driving", [](tour::Tourist& player) {
    player.Start({.scene = "ProvingGround"});
    player.Wait(1.5f);
    player.Photograph("start");

    player.Press("Gas");
    player.Wait(3);
    for (int change = 0; change < 6; ++change) {
        player.Tap("ChangeCamera");
        player.Wait(1.2f);
        player.Photograph(engine::ToText(Zelk_Camera::Active()->cameraMode));
    }

    Zelk::SetMobileController(Zelk_Settings::MobileController::SteeringWheel);
    player.Wait(0.5f);
    player.Photograph("touch-wheel");
});

/// The same by keys: the pedals give way to the keys' names.
const tour::Chapter DrivingByKeys("driving-keys", [](tour::Tourist& player) {
    player.Start({.scene = "ProvingGround", .input = autoplay::Input::Keyboard});
    player.HoldKey(engine::Key::W, 3);
    player.Photograph("pulling-away");
});

}  // namespace
