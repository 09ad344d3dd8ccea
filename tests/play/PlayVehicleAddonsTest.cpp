/*
 * Drives the car of the proving ground by keyboard and checks what can be hung on it or set about
 * it: the trailer, the two jumps across the stage, the drive recorder, the key bindings and the
 * options. Start must come before the helpers, as they look up the active car and the trailer anew
 * at each call. The tests of stored bindings play an earlier run first, which leaves its
 * preferences for the second.
 */
#include "content/scenes/ProvingGround.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Inspect.h"
#include "play/PlayTest.h"
#include "vehicle/aids/Zelk_Input.h"
#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/trailer/Zelk_TrailerController.h"
#include "vehicle_control/camera/Zelk_Camera.h"
#include "vehicle_control/input/Zelk_Recorder.h"

#include "engine/render/Camera.h"

using namespace engine;
namespace ProvingGround = Tavrin::Content::ProvingGround;
using testing::IsEmpty;

namespace {

class PlayVehicleEffectsAddons : public PlayTest {
protected:
    void Start() {
        player.Start({.stage = ProvingGround::BuildScene, .input = autoplay::Input::Keyboard});
        player.Wait(1.5f);
    }

    static Zelk_CarController& Car() { return *Zelk_SceneManager::Instance().activePlayerVehicle; }
    static Zelk_TrailerController& Trailer() { return *Scene::Find<Zelk_TrailerController>(); }
    static Vec3 TrailerFromCar() { return Car().Owner().PointToLocal(Trailer().Owner().Position()); }

    void BackIntoTheTrailer() {
        player.Await(
            "the trailer coupling",
            [&] {
                // Lets go of S at a speed of -4 or faster backwards and presses it again above
                // that, so the car creeps: at -3 the key is down, at -4.5 it is up.
                player.SetKey(Key::S, Car().speed > -4);
                return Car().ConnectedTrailer() != nullptr;
            },
            30);
        player.SetKey(Key::S, false);
    }

    void OpenKeyBindings() {
        player.Click("Options");
        player.Wait(0.5f);
        player.Click("Keys");
        player.Wait(0.5f);
    }

    // Counts on a car that is close to rest, since one already rolling faster than 3 would pass
    // whatever the key does.
    bool Accelerates(Key key) {
        player.HoldKey(key, 1.5f);
        return Car().speed > 3;
    }
};

}  // namespace

TEST_F(PlayVehicleEffectsAddons, ATrailerCouplesIsTowedInViewIsTransportedAndUncouples) {
    Start();
    BackIntoTheTrailer();
    player.HoldKey(Key::W, 7);
    ASSERT_GT(Car().speed, 30);
    // Measured under way and in the car's own axes, where z -4.3 is 4.3 m behind it. The
    // transports below must keep this same offset at both headings.
    const Vec3 towed = TrailerFromCar();
    EXPECT_THAT(towed, IsNear(Vec3(0, 0, -4.3f), 0.4f));
    EXPECT_EQ(Zelk_Camera::Active()->cameraMode, Zelk_Camera::CameraMode::TRUCKTRAILER);
    EXPECT_THAT(Vec2(Camera::Main()->WorldToViewport(Trailer().CenterPosition())), IsNear(Vec2(0.5f), 0.35f));

    // Opening a panel with the trailer button leaves the trailer on.
    player.Click("Options");
    player.Wait(0.5f);
    for (const float heading : {90.f, 200.f}) {
        Zelk::Transport({60, 0, 60}, Euler(0, heading, 0));
        player.RunFrames();
        EXPECT_THAT(TrailerFromCar(), IsNear(towed, 0.1f));
    }
    ASSERT_TRUE(Car().ConnectedTrailer());

    player.Click("TrailAttachDetach");
    player.HoldKey(Key::W, 4);
    EXPECT_LT(TrailerFromCar().z, -10);
    EXPECT_TRUE(Trailer().legs->ActiveSelf());
    EXPECT_EQ(Zelk_Camera::Active()->cameraMode, Zelk_Camera::CameraMode::TPS);
}

TEST_F(PlayVehicleEffectsAddons, TheTeleporterSendsTheCarHomeWithItsTrailer) {
    Start();
    BackIntoTheTrailer();
    Zelk::Transport(ProvingGround::TeleporterGate + Vec3(0, 0, -25), {});
    player.Await(
        "the gate",
        [&] {
            player.SetKey(Key::W, true);
            // From 25 m short of the gate the distance first shrinks, so more than 60 m tells that
            // the car has been carried off.
            return Distance(Car().Owner().Position(), ProvingGround::TeleporterGate) > 60;
        },
        20);
    player.SetKey(Key::W, false);
    const Vec3 home = ProvingGround::StartOn(Tavrin::Content::Ground::Ice).position;
    EXPECT_LT(Distance(Car().Owner().Position(), home), 8);
    ASSERT_TRUE(Car().ConnectedTrailer());
    EXPECT_LT(Distance(Car().ConnectedTrailer()->Owner().Position(), Car().Owner().Position()), 8);

    // The short cut at the end of the straight takes the car alone.
    Zelk_TrailerController& trailer = *Car().ConnectedTrailer();
    Zelk::Transport(Scene::FindObject("Short Cut")->Position() + Axis::Back * 25.f, {});
    player.SetKey(Key::W, true);
    ASSERT_TRUE(player.WaitUntil([] { return Car().Owner().Position().z < 0; }));
    player.SetKey(Key::W, false);
    // The reference was taken while coupled; the trailer stays far up the straight while its car
    // is back at z below 0.
    EXPECT_GT(trailer.Owner().Position().z, 1000);
}

TEST_F(PlayVehicleEffectsAddons, TheShortCutPutsTheCarBackOnTheStartAtRest) {
    Start();
    Zelk::Transport(Scene::FindObject("Short Cut")->Position() + Axis::Back * 25.f, {});
    player.SetKey(Key::W, true);
    ASSERT_TRUE(player.WaitUntil([] { return Car().Owner().Position().z < 0; }));
    // W is still down, so this must be read at once, before the car picks up speed again.
    EXPECT_LT(Length(Car().Rigid()->Velocity()), 1);
}

TEST_F(PlayVehicleEffectsAddons, ARecordedDriveReplaysAlongTheSameLineAndHandsTheCarBack) {
    Start();
    const Zelk_Recorder& recorder = *Car().Owner().GetInChildren<Zelk_Recorder>();
    player.TapKey(Key::F9);
    player.SetKey(Key::W, true);
    player.Wait(3);
    player.HoldKey(Key::D, 0.6f);
    player.Wait(2);
    player.SetKey(Key::W, false);
    player.TapKey(Key::F9);
    ASSERT_EQ(recorder.recorded->recordName, "0_Saloon");
    const Vec3 end = recorder.recorded->transforms.back().position;
    // Makes sure that the drive really bent aside, or the replay would prove little about
    // steering.
    ASSERT_GT(end.x, 8);

    player.TapKey(Key::F10);
    EXPECT_TRUE(player.Sees("Replaying"));
    EXPECT_GT(Distance(Car().Rigid()->Position(), end), 30);
    ASSERT_TRUE(player.WaitUntil([&] { return !recorder.IsPlaying(); }));
    EXPECT_THAT(Car().Rigid()->Position(), IsNear(end, 1.5f));
    EXPECT_FALSE(Car().Inputs()->overridePlayerInputs);

    // A recording begun during a replay ends the replay, and is itself kept.
    player.TapKey(Key::F10);
    player.TapKey(Key::F9);
    player.Wait(1);
    EXPECT_FALSE(Car().Gearbox()->overrideGear);
    player.TapKey(Key::F9);
    EXPECT_EQ(log.Count("Record saved!"), 2);
}

TEST_F(PlayVehicleEffectsAddons, AReboundKeyWorksAfterARestart) {
    InEarlierRun([&] {
        Start();
        OpenKeyBindings();
        EXPECT_THAT(ui::TextFaults(), IsEmpty());
        player.Click("Throttle KeyboardMouse");
        EXPECT_TRUE(player.Reads("Waiting for"));
        player.TapKey(Key::O);
        player.Click("Steering KeyboardMouse");
        // A steering binding has two halves that are asked for one after the other, so the order
        // of the pairs must follow that of the prompts.
        for (const auto& [part, key] : {std::pair{"negative", Key::J}, {"positive", Key::P}}) {
            EXPECT_TRUE(player.Reads(Format("Binding '{0}'. ", part)));
            player.TapKey(key);
        }
        EXPECT_TRUE(player.Reads("J/P"));
    });
    Start();
    // W is tried first, while the car is at rest. After O has set it rolling, W could seem to
    // work.
    EXPECT_FALSE(Accelerates(Key::W));
    EXPECT_TRUE(Accelerates(Key::O));

    // Closing the page while it waits for a key leaves the action working.
    OpenKeyBindings();
    player.Click("Reset Keys");
    player.Click("Throttle KeyboardMouse");
    Scene::FindObject("Key Bindings")->SetActive(false);
    Zelk::Transport({3, 0, 0}, {});
    EXPECT_TRUE(Accelerates(Key::W));
}

TEST_F(PlayVehicleEffectsAddons, MalformedRebindsLeaveTheDefaultKeys) {
    // This run builds no scene: it just stores JSON that breaks off inside an array, for the next
    // Start to read.
    InEarlierRun([&] { player.Start({.stage = [] { Preferences::SetString("rebinds", "{\"bindings\": [{"); }}); });
    Start();
    // Takes the expected error out of the log, which the fixture requires to be empty at the end.
    EXPECT_TRUE(log.TakeError("override"));
    EXPECT_TRUE(Accelerates(Key::W));
}

TEST_F(PlayVehicleEffectsAddons, TheOptionsActOnTheCar) {
    Start();
    player.Click("Options");
    player.Wait(0.5f);
    EXPECT_THAT(ui::TextFaults(), IsEmpty());
    const bool hadAbs = Car().Stability()->ABS;
    player.Click("ABS");
    EXPECT_NE(Car().Stability()->ABS, hadAbs);
    player.Click("Zelk_UI_SetGearbox");
    player.Click("Option 2");
    player.Click("Close");

    player.HoldKey(Key::W, 6);
    // Six seconds of throttle leave the gear at 0, so this gearbox does not shift up by itself and
    // GearUp must do it.
    EXPECT_EQ(Car().currentGear, 0);
    player.Click("GearUp");
    player.Wait(1);
    EXPECT_EQ(Car().currentGear, 1);
}
