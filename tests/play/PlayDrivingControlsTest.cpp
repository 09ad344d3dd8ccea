/*
 * Drives a car round the proving ground by touch, keyboard and gamepad, and checks how the car,
 * the on-screen controls and the camera respond. Start builds the stage and comes first in each
 * test, because the static helpers dereference the active vehicle and camera. The touch, key and
 * pad tests run one shared driving script and differ in the callback that turns a control's name
 * into a finger, key or axis. The other tests check the alternative steering controls, the gear
 * keys, a second input manager and the camera modes.
 */
#include "content/scenes/ProvingGround.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/ui/Inspect.h"
#include "play/PlayTest.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle_control/camera/Zelk_Camera.h"
#include "vehicle_control/input/Zelk_InputManager.h"
#include "vehicle_control/input/Zelk_MobileInputs.h"

using namespace engine;
using autoplay::Input;
using Controller = Zelk_Settings::MobileController;
using Mode = Zelk_Camera::CameraMode;

namespace {

class PlayDrivingControls : public PlayTest {
protected:
    void Start(Input input) {
        player.Start({.stage = Tavrin::Content::ProvingGround::BuildScene, .input = input});
        player.Wait(1.5f);
    }

    static Zelk_CarController& Car() { return *Zelk_SceneManager::Instance().activePlayerVehicle; }
    static Zelk_Camera& Rig() { return *Zelk_Camera::Active(); }
    // A signed angle, so a slight drift to the left reads as -5 and not as 355, which keeps the
    // checks near zero meaningful.
    static float Heading() { return DeltaAngle(0, Car().Owner().WorldEuler().y); }
    /// Where the car is in the picture, in 0..1, and how far ahead.
    static Vec3 CarInView() { return Camera::Main()->WorldToViewport(Car().CenterPosition()); }

    /// `set` presses or lets go of "Gas", "Brake" or "Steer Right".
    void PullAwayBrakeReverseAndTurn(const std::function<void(const std::string& control, bool down)>& set) {
        set("Gas", true);
        // Gears count from zero, so this waits for third.
        EXPECT_TRUE(player.WaitUntil([] { return Car().currentGear >= 2; }, 20));
        EXPECT_TRUE(player.Reads(ToText(Car().absoluteSpeed(), "F0")));
        set("Gas", false);

        set("Brake", true);
        // Holding the brake beyond standstill must engage reverse; speed is negative while the car
        // backs up.
        EXPECT_TRUE(player.WaitUntil([] { return Car().speed < -8; }, 15));
        EXPECT_EQ(Car().direction, -1);
        set("Brake", false);

        set("Gas", true);
        // Speed has to pass from below -8 through zero to above 5, so this also proves that gas
        // takes the car out of reverse. No steering has been asked for yet, hence the heading near
        // zero.
        EXPECT_TRUE(player.WaitUntil([] { return Car().speed > 5; }));
        EXPECT_NEAR(Heading(), 0, 5);
        set("Steer Right", true);
        EXPECT_TRUE(player.WaitUntil([] { return Heading() > 60; }, 6));
    }
};

}  // namespace

TEST_F(PlayDrivingControls, ByTouchAlone) {
    Start(Input::Touch);
    EXPECT_THAT(ui::TextFaults(), testing::IsEmpty());
    EXPECT_THAT(ui::ControlFaults(), testing::IsEmpty());
    // Each control keeps the finger that pressed it, so gas stays down while steering is pressed,
    // and Lift releases the right one.
    std::map<std::string, autoplay::Finger> fingers;
    PullAwayBrakeReverseAndTurn([&](const std::string& control, bool down) {
        if (down)
            fingers[control] = player.Press(control);
        else
            player.Lift(fingers[control]);
    });
}

TEST_F(PlayDrivingControls, ByKeysAlone) {
    Start(Input::Keyboard);
    EXPECT_FALSE(player.Sees("Gas"));
    const std::map<std::string, Key> keys{{"Gas", Key::W}, {"Brake", Key::DownArrow}, {"Steer Right", Key::D}};
    PullAwayBrakeReverseAndTurn([&](const std::string& control, bool down) { player.SetKey(keys.at(control), down); });
}

TEST_F(PlayDrivingControls, ByPadAlone) {
    Start(Input::Keyboard);
    // Steering is a stick axis here and not a button. One direction is enough, since the shared
    // script steers to the right alone.
    const std::map<std::string, std::string> pad{
        {"Gas", "righttrigger"}, {"Brake", "lefttrigger"}, {"Steer Right", "leftx"}};
    PullAwayBrakeReverseAndTurn([&](const std::string& control, bool down) { player.SetPad(pad.at(control), down); });
}

TEST_F(PlayDrivingControls, WheelJoystickAndTiltAllSteerAndLetGo) {
    Start(Input::Touch);
    // The 0.1 degree offset lets a released wheel rest a hair left of centre: -0.05 still counts
    // as not left, while a left turn must go beyond -0.1.
    const auto expectSteering = [&](float steering) {
        player.Wait(0.5f);
        EXPECT_NEAR(Zelk_MobileInputs::Instance()->steerInput, steering, 0.02f);
        EXPECT_EQ(std::signbit(Car().steerAngle + 0.1f), steering < 0);
    };
    const auto choose = [&](Controller kind) {
        Zelk::SetMobileController(kind);
        player.RunFrames(2);
        EXPECT_FALSE(player.Sees("Steer Left"));
    };

    choose(Controller::SteeringWheel);
    // The finger lands 100 pixels above the hub and moves to about (-87, 50). That is the same
    // radius, 60 degrees to the left, and must read as half steering.
    const Vec2 hub = Zelk_MobileInputs::Instance()->steeringWheel->Owner().Position();
    const auto onWheel = player.Press(hub + Vec2(0, 100));
    player.RunFrames();
    player.MoveTo(onWheel, hub + Vec2(-100 * std::sin(Radians(60)), 50));
    expectSteering(-0.5f);
    player.Lift(onWheel);
    expectSteering(0);
    player.Tap("Steering Wheel");
    EXPECT_FALSE(Zelk_MobileInputs::Instance()->steeringWheel->IsPressed());

    choose(Controller::Joystick);
    // The stick is tested at a larger screen size, where 115 pixels of travel must give half
    // steering.
    player.Resize({2560, 1440});
    player.RunFrames(2);
    const auto onStick = player.Press("Steering Stick");
    player.RunFrames();
    player.MoveBy(onStick, {115, 0});
    expectSteering(0.5f);
    player.Lift(onStick);

    // With a steering button missing, the sum still starts from zero in each frame.
    Zelk_MobileInputs::Instance()->left = nullptr;
    choose(Controller::Gyro);
    player.Tilt(-0.2f);
    expectSteering(-0.5f);
}

TEST_F(PlayDrivingControls, EachGearKeyNamesItsGear) {
    Start(Input::Keyboard);
    std::vector<int> gears;
    // The event is static and the callback refers to a local vector, so the listener must be
    // removed before the test returns.
    const ListenerId listening = Zelk_InputManager::OnGearShiftedTo.Add([&](int gear) { gears.push_back(gear); });
    for (const Key key : {Key::Digit1, Key::Digit2, Key::Digit6, Key::Digit0})
        player.TapKey(key);
    Zelk_InputManager::OnGearShiftedTo.Remove(listening);
    EXPECT_EQ(gears, (std::vector{0, 1, 5, -1})) << "first to sixth are 0 to 5, reverse is -1";
}

TEST_F(PlayDrivingControls, ADuplicateInputManagerLeavesTheKeysWorking) {
    Start(Input::Keyboard);
    // The Ref turns false once the extra component is gone, which may take the two frames below.
    // The first manager must then still pass the W key on to the car.
    const Ref<Zelk_InputManager> duplicate = Object::Create("Duplicate").Add<Zelk_InputManager>();
    player.RunFrames(2);
    EXPECT_FALSE(duplicate);
    player.HoldKey(Key::W, 2);
    EXPECT_GT(Car().speed, 5);
}

TEST_F(PlayDrivingControls, SixCameraModesFollowWithoutJudderAndTheSeventhFallsBack) {
    Start(Input::Touch);
    player.Press("Gas");
    player.Wait(3);
    // One tap moves one mode on, so the order of this list is the order of the cycle. The gas is
    // never lifted, so the car keeps moving throughout.
    for (const Mode mode : {Mode::FPS, Mode::WHEEL, Mode::FIXED, Mode::CINEMATIC, Mode::TOP, Mode::TPS}) {
        SCOPED_TRACE(ToText(mode));
        player.Tap("ChangeCamera");
        player.Wait(1.2f);
        ASSERT_EQ(Rig().cameraMode, mode);
        // In these two views the car's middle need not be in the picture. For the others z is
        // checked too, because a point behind the camera can also project into the frame.
        if (mode != Mode::FPS && mode != Mode::WHEEL) {
            EXPECT_THAT(Vec2(CarInView()), IsNear(Vec2(0.5f), 0.4f));
            EXPECT_GT(CarInView().z, 0);
        }

        // Frames take one physics step or two, so a car that is not interpolated jerks by tenths of a metre.
        const auto seen = [] { return Camera::Main()->Owner().PointToLocal(Car().Owner().Position()); };
        const auto moved = [] { return Camera::Main()->Owner().Position(); };
        std::vector<std::pair<Vec3, Vec3>> path;
        for (int frame = 0; frame < 8; ++frame, player.RunFrames())
            path.emplace_back(seen(), moved());
        for (std::size_t i = 2; i < path.size(); ++i) {
            // The second difference is zero for steady motion: positions 0, 0.5, 1.0 give 0, but
            // 0, 0.5, 1.3 give 0.3 and fail. The car in the camera's space and the camera in the
            // world are both checked, since jerking together would hide in the first.
            EXPECT_LT(Length(path[i].first - 2.f * path[i - 1].first + path[i - 2].first), 0.06f);
            EXPECT_LT(Length(path[i].second - 2.f * path[i - 1].second + path[i - 2].second), 0.06f);
        }
    }
}

TEST_F(PlayDrivingControls, TheCameraOrbitsByDragKeepsOutOfWallsAndNeedsNoMount) {
    Start(Input::Touch);
    const auto behind = [] { return -Car().Owner().PointToLocal(Camera::Main()->Owner().Position()).z; };
    ASSERT_GT(behind(), 5);
    Object& wall = Object::Create("Wall");
    // With the wall 4 m behind the car, the camera must move in from beyond 5 m and stop just
    // short of it.
    wall.SetPosition(Car().Owner().PointToWorld({0, 2, -4}));
    AddBoxCollider(wall, {10, 4, 0.2f});
    player.RunFrames(2);
    EXPECT_NEAR(behind(), 3.7f, 0.05f);
    wall.Destroy();

    // The dragged angle must last while the car stands still, about 90 degrees for 450 pixels.
    // Five seconds of driving then bring the camera back behind the car.
    player.Drag(Vec2(500, 450), {450, 0});
    player.Wait(3);
    EXPECT_NEAR(DeltaAngle(0, Rig().Owner().WorldEuler().y), 90, 15);
    player.Hold("Gas", 5);
    EXPECT_NEAR(DeltaAngle(0, Rig().Owner().WorldEuler().y), 0, 5);

    // The mount goes before the mode is asked for, so FPS has nothing to sit on and the camera
    // must end up in TPS.
    Car().Owner().Descendant("Hood Camera").DestroyNow();
    Rig().ChangeCamera(Mode::FPS);
    player.RunFrames(2);
    EXPECT_EQ(Rig().cameraMode, Mode::TPS);
}
