/*
 * Checks how the on-screen driving controls are gathered into one mobile input component. Ensure
 * looks for the controls in the scene, binds them by name and picks a canvas; where it cannot, it
 * logs the reason. The fixture switches mobile control on in the shared settings, and the last
 * test switches it off again to reach that message.
 */
#include "content/GameResources.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "vehicle/core/Zelk_RuntimeSettings.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle_control/input/Zelk_MobileInputs.h"
#include "vehicle_control/input/Zelk_UIController.h"
#include "workshop/input/ZelkMobileInputsBootstrap.h"

using namespace engine;
using Tavrin::Integrations::ZelkMobileInputsBootstrap::Ensure;

namespace {

class DrivingControls : public EngineTest {
protected:
    DrivingControls() {
        Tavrin::Content::RegisterGameResources();
        Zelk_RuntimeSettings::ZelkSettingsInstance()->mobileControllerEnabled = true;
    }

    Object& canvas = ui::Canvas::Create("Canvas").Owner();
};

TEST_F(DrivingControls, AreMatchedByNameIntoOneComponent) {
    // Created in a different order from the fields checked below, so only the names can match them
    // up.
    for (const char* name : {"Nitro", "GasPedal", "BrakePedal", "Handbrake", "SteerLeft", "SteerRight"})
        ui::AddBox(canvas, name).Add<Zelk_UIController>();
    Ensure();
    // A second call must find the component made by the first and not add another.
    Ensure();

    ASSERT_EQ(Scene::FindAll<Zelk_MobileInputs>().size(), 1u);
    const Zelk_MobileInputs& mobile = *Zelk_MobileInputs::Instance();
    EXPECT_THAT((std::array{mobile.throttle->Name(), mobile.brake->Name(), mobile.ebrake->Name(), mobile.left->Name(),
                            mobile.right->Name()}),
                testing::ElementsAre("GasPedal", "BrakePedal", "Handbrake", "SteerLeft", "SteerRight"));
    // A control named Nitro is there, yet nos stays unbound.
    EXPECT_FALSE(mobile.nos);
    EXPECT_EQ(mobile.mobileCanvas, &canvas);
}

TEST_F(DrivingControls, AMadeComponentTakesTheCanvasOfTheFirstControlFound) {
    Object& pedals = ui::Canvas::Create("Pedals").Owner();
    ui::AddBox(canvas, "Horn").Add<Zelk_UIController>();
    ui::AddBox(pedals, "GasPedal").Add<Zelk_UIController>();
    // The expected canvas rests on this search order, so it is checked first. Horn binds to no
    // input, but as the first control found it still decides the canvas; GasPedal, on the other
    // canvas, does not.
    ASSERT_EQ(Scene::FindAll<Zelk_UIController>(Inactive::Include).front()->Name(), "Horn");
    Ensure();
    EXPECT_EQ(Zelk_MobileInputs::Instance()->mobileCanvas, &canvas);

    // One that was there already looks to its throttle first.
    Object& existing = Object::Create("Mobile");
    auto& mobile = existing.Add<Zelk_MobileInputs>();
    mobile.throttle = pedals.Descendant("GasPedal").Get<Zelk_UIController>();
    // Here the throttle's canvas is taken, although Horn on the other one is still the first
    // control found.
    Tavrin::Integrations::ZelkMobileInputsBootstrap::ValidateAndWire(&mobile);
    EXPECT_EQ(mobile.mobileCanvas, &pedals);
}

TEST_F(DrivingControls, WhatIsMissingIsLogged) {
    Ensure();
    EXPECT_TRUE(log.Has("no on-screen vehicle controllers"));
    // With no controls in the scene, no component is made.
    EXPECT_FALSE(Zelk_MobileInputs::Instance());

    ui::AddBox(canvas, "Horn").Add<Zelk_UIController>();
    // Now there is a control, but none whose name fits an input, which gives a different message.
    Ensure();
    EXPECT_TRUE(log.Has("has no bound UI controllers"));

    Zelk_RuntimeSettings::ZelkSettingsInstance()->mobileControllerEnabled = false;
    Ensure();
    EXPECT_TRUE(log.Has("mobileControllerEnabled=false"));
}

}  // namespace
