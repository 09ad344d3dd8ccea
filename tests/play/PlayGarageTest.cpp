// The showroom, as a player reaches it from the game: buying, customizing, paying and driving what was bought.

#include "play/PlayTest.h"

#include "content/scenes/ProvingGround.h"
#include "content/vehicles/ShowroomCars.h"
#include "driving_modes/core/Pelto.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/garage/Pelto_Camera_Orbit.h"
#include "driving_modes/garage/Pelto_MainMenuManager.h"
#include "driving_modes/garage/Pelto_UI_MainMenuManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/context/RuntimeServices.h"
#include "foundation/storage/StorageService.h"
#include "vehicle/aids/Zelk_Input.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_RuntimeSettings.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "vehicle_control/camera/Zelk_ShowroomCamera.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_Appearance.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_Upgrades.h"
#include "vehicle_control/traffic/Mirn_CarController.h"
#include "vehicle_control/traffic/Mirn_DemoCamera.h"

using namespace engine;
using namespace Tavrin;
using Kind = Models::CarKind;

namespace {

/// What a car shows and how it is set up, as a restart can compare it.
struct Look {
    std::string car;
    Color paint;
    // An index of -1 means that none is fitted, here and for the spoiler.
    int wheel = -1;
    int spoiler = -1;
    // Counted from the wheel objects themselves, since an index alone doesn't prove that wheels
    // were put on the car.
    int fittedWheels = 0;
    // The structs handed back by InEarlierRun list their members in FIELDS, so a new member
    // belongs there too.
    FIELDS(Look, car, paint, wheel, spoiler, fittedWheels)
};

// Reads the look from the car's customizer and its managers, not from the stored loadout, so it
// shows what was really applied. The car needs at least one paint part.
Look LookOf(Zelk_CarController& car) {
    Zelk_Customizer& customizer = *car.Customizer();
    Look look{.car = customizer.saveFileName};
    const Zelk_VehicleUpgrade_Paint& painter = *customizer.PaintManager()->paints.front();
    // A painted car can have material instances of its own, and then the first of them holds the
    // visible colour. Without any, the paint material itself does.
    look.paint = (painter.instanceMaterials.empty() ? painter.paintMaterial : painter.instanceMaterials.front())->color;
    look.wheel = customizer.WheelManager()->wheelIndex;
    look.spoiler = customizer.SpoilerManager()->spoilerIndex;
    // A Ref that is empty or whose object is gone converts to false and isn't counted.
    look.fittedWheels = int(std::ranges::count_if(customizer.WheelManager()->instantiatedWheels,
                                                  [](const Ref<Object>& wheel) { return bool(wheel); }));
    return look;
}

// The game's own money and state text, which are kept apart from the showroom's money in Pelto.
struct SavedGame {
    int money = 0;
    std::string state;
    FIELDS(SavedGame, money, state)
};

struct FirstRun {
    SavedGame saved;
    Look look;
    FIELDS(FirstRun, saved, look)
};

class PlayGarage : public PlayTest {
protected:
    static Pelto_MainMenuManager& Garage() { return *Pelto_MainMenuManager::Instance(); }
    // Looked up anew on each call, because Next and Previous change the current vehicle. A
    // reference kept from before such a tap still means the earlier car.
    static Zelk_CarController& Shown() { return *Garage().currentVehicle; }

    // A dialog stands in front of the showroom on entry, so the other buttons are tapped only
    // after it is dismissed.
    void EnterShowroom() {
        player.AwaitControl("OK");
        player.Tap("OK");
    }

    SavedGame SavedGameNow() {
        // Storage is null until the services are up, so reading the money straight after a start
        // could dereference nothing.
        player.Await("the saved game", [] { return Services::RuntimeServices::Storage() != nullptr; });
        Preferences::Flush();
        return {Services::RuntimeServices::Storage()->GetMoney(), Preferences::GetString("GAME_STATE")};
    }

    Zelk_CarController& PlayerCar() {
        // The manager gets its player some time after the scene opens. The returned reference
        // belongs to that scene's car, so fetch it again after a new start.
        player.Await("the player's car", [] { return Pelto_GameplayManager::Instance()->player; }, 20);
        return *Pelto_GameplayManager::Instance()->player->CarController();
    }
};

TEST_F(PlayGarage, APaidLookIsDrivenInTheFreeDriveAndKeptAcrossARestart) {
    // The lambda plays the first run and passes back only plain values. The checks after it
    // compare them with a second start, which has to rely on what was stored.
    const auto [saved, look] = InEarlierRun([&] {
        player.Start({.input = autoplay::Input::Keyboard});
        // Taken before anything is bought, so the comparison at the end shows that showroom
        // spending leaves the game's own money and state alone.
        const SavedGame before = SavedGameNow();
        player.AwaitControl("Pause");
        player.Tap("Pause");
        player.Tap("Showroom");
        player.AwaitScene("Garage", 30);
        EnterShowroom();

        auto& orbit = *Scene::Find<Pelto_Camera_Orbit>();
        // The yaw is copied, because orbit refers to the live camera and its x changes as the
        // camera turns.
        const float yaw = orbit.x;
        player.Wait(1);
        EXPECT_GT(orbit.x, yaw) << "it turns by itself";
        player.Drag("Orbit Drag", {-300, 0});
        EXPECT_FALSE(orbit.orbiting) << "a drag takes over";

        player.Tap("Next");
        EXPECT_EQ(Shown().Customizer()->saveFileName, Content::Showroom::SaveName(Kind::Hatchback));
        player.Tap("Buy");
        EXPECT_TRUE(Pelto::IsOwnedVehicle(1));
        // The showroom starts with 10000, so the hatchback, vehicle 1, costs 6000.
        EXPECT_EQ(Pelto::GetMoney(), 4000);
        player.Tap("Select");
        EXPECT_EQ(Pelto::GetVehicle(), 1);

        player.Tap("Customize");
        player.Tap("paint_blue");
        player.Tap("custom_wheels");
        player.Tap("wheel_wire");
        // Gives the cart's label time to show the new total. Paint and wheels come to 800
        // together, which takes the 4000 left down to 3200.
        player.RunFrames(2);
        EXPECT_TRUE(player.Reads("Purchase For\n$ 800"));
        player.Tap("Purchase");
        EXPECT_EQ(Pelto::GetMoney(), 3200);
        EXPECT_TRUE(player.Reads("Customization saved!"));

        player.Tap("Back");
        player.Tap("Drive");
        player.Tap("Free Drive");
        player.Tap("Start");
        player.AwaitScene("FreeDrive", 30);
        Zelk_CarController& car = PlayerCar();
        // The car can exist before the game has started. Waiting for Started keeps the three
        // seconds of throttle from being spent too early.
        player.Await("the start", [] {
            return Pelto_GameplayManager::Instance()->gameState == Pelto_GameStates::GameState::Started;
        });
        const Vec3 from = car.Owner().Position();
        player.HoldKey(Key::W, 3);
        EXPECT_GT(Distance(from, car.Owner().Position()), 5) << "it drives";
        return FirstRun{before, LookOf(car)};
    });
    EXPECT_EQ(look.car, Content::Showroom::SaveName(Kind::Hatchback));
    EXPECT_EQ(look.paint, Color(0, 0, 1, 1));
    // The wire wheels have index 3 in the wheel list. The count of four below shows that they are
    // on the car and not just recorded.
    EXPECT_EQ(look.wheel, 3);
    EXPECT_EQ(look.fittedWheels, 4);

    // This start goes straight to the free drive without passing through the showroom, so the car
    // and its look can't come from a selection made in this run.
    player.Start({.scene = "FreeDrive"});
    const Look restarted = LookOf(PlayerCar());
    EXPECT_EQ(restarted.car, look.car);
    EXPECT_EQ(restarted.paint, look.paint);
    EXPECT_EQ(restarted.wheel, look.wheel);
    EXPECT_EQ(restarted.fittedWheels, 4);

    // Back to the ordinary game, whose money and state must match those read before the purchases.
    Scene::Load("Gameplay");
    player.AwaitScene("Gameplay", 30);
    const SavedGame after = SavedGameNow();
    EXPECT_EQ(after.money, saved.money);
    EXPECT_EQ(after.state, saved.state);
}

TEST_F(PlayGarage, TooLittleMoneyBuysNothingAndAClearedCartTakesThePreviewOff) {
    player.Start({.scene = "Garage"});
    EnterShowroom();
    const Pelto_UI_MainMenuManager& screen = *Pelto_UI_MainMenuManager::Instance();
    EXPECT_GT(screen.vehicleStats_Engine_Upgraded->Fill(), screen.vehicleStats_Engine->Fill())
        << "what the engine can become is known from the first look";
    // Going back from the first car wraps round to the coupe, vehicle 2. It costs 12000, so a
    // purse of 10000 is 2000 short.
    player.Tap("Previous");
    ASSERT_EQ(Shown().Customizer()->saveFileName, Content::Showroom::SaveName(Kind::Coupe));
    player.Tap("Buy");
    EXPECT_TRUE(player.Reads("2000 more money needed to purchase this vehicle!"));
    EXPECT_FALSE(Pelto::IsOwnedVehicle(2));
    EXPECT_EQ(Pelto::GetMoney(), 10000);

    // Wraps forward again to the first car, which is the one customized below.
    player.Tap("Next");
    player.Tap("Customize");
    // Noted before any item is tried on, since Clear must bring back exactly this colour.
    const Color stock = LookOf(Shown()).paint;
    player.Tap("paint_green");
    player.Tap("custom_spoilers");
    player.Tap("spoiler_race_wing");
    // Items show on the car as soon as they are tapped, before they are paid for.
    EXPECT_EQ(LookOf(Shown()).paint, Color(0, 1, 0, 1));
    EXPECT_EQ(LookOf(Shown()).spoiler, 2);

    // Clearing must undo both the preview on the car and the cart itself, at no cost.
    player.Tap("Clear");
    player.RunFrames(2);
    EXPECT_EQ(LookOf(Shown()).paint, stock);
    EXPECT_EQ(LookOf(Shown()).spoiler, -1);
    EXPECT_TRUE(Garage().itemsInCart.empty());
    EXPECT_FALSE(player.Sees("Purchase"));
    EXPECT_EQ(Pelto::GetMoney(), 10000);

    player.Tap("Back");
    EXPECT_TRUE(player.Sees("Customize")) << "an empty cart lets the player go back";
}

TEST_F(PlayGarage, AnEngineUpgradeQuickensTheCar) {
    // Two hatchbacks from the same template stand 7 m apart on the same asphalt, so the engine
    // upgrade is what sets them apart.
    const auto stage = [] {
        Content::ProvingGround::AddSurfaces();
        // This stage is built by hand, so it brings its own scene manager, created before the
        // cars.
        Object::Create("Zelk_SceneManager").Add<Zelk_SceneManager>();
        const Pose start = Content::ProvingGround::StartOn(Content::Ground::Asphalt);
        for (const float side : {-3.5f, 3.5f}) {
            Resources::LoadTemplate(Content::Showroom::TemplateName(Kind::Hatchback))
                ->Instantiate(start.position + Axis::Right * side, start.rotation)
                .SetName(side < 0 ? "Stock" : "Upgraded");
        }
    };
    player.Start({.stage = stage, .input = autoplay::Input::Keyboard});
    auto& stock = Scene::FindObject("Stock")->Require<Zelk_CarController>();
    auto& upgraded = Scene::FindObject("Upgraded")->Require<Zelk_CarController>();
    // Read from the car that is about to be upgraded, before the first level is added. All five
    // levels together must give 15 percent more: 200 would become 230.
    const float stockTorque = upgraded.Engine()->maximumTorqueAsNM;
    for (int level = 0; level < 5; ++level)
        upgraded.Customizer()->UpgradeManager()->UpgradeEngine();
    EXPECT_FLOAT_EQ(upgraded.Engine()->maximumTorqueAsNM, stockTorque * 1.15f);

    player.Wait(2);
    // Overriding the inputs gives both cars full throttle in the same frame, which the keyboard
    // couldn't do for two cars.
    for (Zelk_CarController* car : {&stock, &upgraded})
        car->Inputs()->OverrideInputs(std::make_shared<Zelk_Inputs>(Zelk_Inputs{.throttleInput = 1}));
    float stockSeconds = 0;
    float upgradedSeconds = 0;
    // From a rolling start, which no wheelspin blurs. A seventh more torque must show as a tenth less time at least.
    const auto pulling = [](const Zelk_CarController& car) { return car.speed >= 50 && car.speed < 80; };
    player.Await(
        "both at speed",
        [&] {
            // Adds up the frame times each car spends in the window. The wait goes on until both
            // are past 80, so neither sum is cut short. If the stock car needs 5 seconds, the
            // upgraded one must need less than 4.5.
            stockSeconds += pulling(stock) ? player.FrameTime() : 0;
            upgradedSeconds += pulling(upgraded) ? player.FrameTime() : 0;
            return stock.speed >= 80 && upgraded.speed >= 80;
        },
        60);
    EXPECT_LT(upgradedSeconds, stockSeconds * 0.9f);
}

TEST_F(PlayGarage, BadLoadoutsGiveTheStockCar) {
    // Starts outside the showroom, so the bad loadouts are in place before its cars are loaded.
    player.Start({.scene = "MainMenu"});
    // This text breaks off in the middle and can't be parsed at all. The hatchback's below is well
    // formed, but apart from the paint its values are out of range.
    Preferences::SetString(Content::Showroom::SaveName(Kind::Saloon), "{\"paint\": {\"r\": 0,");
    Preferences::SetString(Content::Showroom::SaveName(Kind::Hatchback),
                           R"({"paint":{"r":0,"g":0,"b":1,"a":1},"spoiler":7,"siren":3,"wheel":9,"engineLevel":8,)"
                           R"("decalIndexFront":12,"neonIndex":-4})");
    Scene::Load("Garage");
    player.AwaitScene("Garage", 30);
    EnterShowroom();
    // The error is expected here, so it is taken from the log and checked.
    EXPECT_TRUE(log.TakeError("The stored loadout Showroom_Saloon couldn't be read"));

    Zelk_Customizer& saloon = *Shown().Customizer();
    // An unreadable loadout must count as no loadout: the paint is marked as unset and no wheels
    // are fitted.
    EXPECT_EQ(saloon.GetLoadout().paint, Zelk_CustomizationLoadout::UnsetPaint);
    EXPECT_EQ(LookOf(Shown()).fittedWheels, 0);

    player.Tap("Next");
    Zelk_Customizer& hatchback = *Shown().Customizer();
    EXPECT_EQ(LookOf(Shown()).paint, Color(0, 0, 1, 1)) << "what can be read is applied";
    // Each bad index is dropped on its own to -1, so one wrong entry doesn't cost the player the
    // paint.
    EXPECT_EQ(hatchback.SpoilerManager()->spoilerIndex, -1);
    EXPECT_EQ(hatchback.SirenManager()->sirenIndex, -1);
    EXPECT_EQ(hatchback.WheelManager()->wheelIndex, -1);
    EXPECT_EQ(LookOf(Shown()).fittedWheels, 0);
    EXPECT_EQ(hatchback.DecalManager()->index_decalFront, -1);
    EXPECT_EQ(hatchback.NeonManager()->index, -1);
    // Level 8 goes back to 0 and isn't cut down to the highest level, so the torque must equal the
    // engine's default.
    EXPECT_EQ(hatchback.UpgradeManager()->EngineLevel(), 0);
    EXPECT_EQ(Shown().Engine()->maximumTorqueAsNM, hatchback.UpgradeManager()->Engine().defEngine);
    // The spoiler objects are there even when none is chosen, so the index alone isn't enough:
    // each must also be inactive.
    for (const auto& spoiler : hatchback.SpoilerManager()->spoilers)
        EXPECT_FALSE(spoiler->Owner().ActiveSelf());
    EXPECT_TRUE(player.Reads("0")) << "the engine's level label";
}

}  // namespace

namespace {

TEST_F(PlayGarage, EveryDemonstrationOpensFromTheMenuRunsAndLeadsBack) {
    // Pairs the name of a menu button with the scene it must open.
    constexpr std::pair<const char*, const char*> demos[] = {
        {"Demo City", "DemoCity"},
        {"Demo Car Selection", "DemoCarSelection"},
        {"Demo Damage", "DemoDamage"},
        {"Demo Transport", "DemoTransport"},
        {"Demo Blank", "DemoBlank"},
        {"Demo API", "DemoAPI"},
        {"Demo Customization", "DemoCustomization"},
        {"Demo Override Inputs", "DemoOverrideInputs"},
        {"Demo City AI", "DemoCityAI"},
        {"Demo City Traffic", "DemoCityTraffic"},
    };
    player.Start({.scene = "DemoMenu"});
    EXPECT_FALSE(Scene::FindObject("Demo Lobby")->Require<ui::Button>().interactable) << "needs online play";
    for (const auto& [button, scene] : demos) {
        player.AwaitControl(button);
        player.Tap(button);
        player.AwaitScene(scene, 30);
        // Lets the demonstration run for a while before leaving it, so that more than its loading
        // is tried.
        player.Wait(2);
        EXPECT_FALSE(player.Sees(button)) << scene;
        player.Tap("Demo Back");
        player.AwaitScene("DemoMenu", 30);
    }
}

TEST_F(PlayGarage, ADragTurnsTheShowroomCameraOnlyWhileTheCarIsShownOff) {
    player.Start({.scene = "DemoCustomization"});
    player.AwaitScene("DemoCustomization", 30);
    // The showroom camera is inactive until the car is in the ring, so the search has to include
    // inactive objects.
    Object& camera = *Scene::FindObject("Showroom Camera", Inactive::Include);
    EXPECT_FALSE(player.Sees("Showroom Orbit")) << "no drag zone over the driving screen";

    // The gas is held until the car has driven into the ring and the camera comes on, then let go
    // before the orbit is measured.
    const autoplay::Finger gas = player.Press("Gas");
    player.Await("the car in the ring", [&] { return camera.ActiveInHierarchy(); }, 20);
    player.Lift(gas);
    player.Wait(1);

    const Zelk_ShowroomCamera& showroom = camera.Require<Zelk_ShowroomCamera>();
    const float before = showroom.orbitX;
    player.Drag(Vec2(40, 360), {200, 0});
    // By itself it turns 5 degrees a second; a 200-pixel drag adds 40.
    EXPECT_GT(showroom.orbitX - before, 30);

    // The colour channels of the handling page read out their values.
    player.Tap("custom_handling");
    // Takes a single channel of the headlight colour. Dragging it left must lower the value, and
    // the page must show it with one decimal.
    Object& channel = Scene::FindObject("tune_headlights")->Descendant("Channel");
    player.Drag(channel, {-120, 0});
    const float value = channel.Require<ui::Slider>().Value();
    EXPECT_LT(value, 0.9f);
    EXPECT_TRUE(player.Reads(ToText(value, "F1")));
}

TEST_F(PlayGarage, TheTrafficViewWatchesATrafficCarFromBehind) {
    player.Start({.scene = "DemoCityTraffic"});
    player.AwaitScene("DemoCityTraffic", 30);
    player.Tap("Demo Commands");
    player.AwaitControl("Traffic View");
    player.Tap("Traffic View");
    // The same button closes the command list again, so it is open only while the view is chosen.
    player.Tap("Demo Commands");

    const Mirn_DemoCamera& watcher = Scene::FindObject("Traffic Camera")->Require<Mirn_DemoCamera>();
    // There may be no traffic car to watch at first. The wait must come before targetVehicle is
    // dereferenced below.
    player.Await("a traffic car to watch", [&] { return bool(watcher.targetVehicle); }, 20);
    player.Wait(1);
    const Object& camera = watcher.Owner();
    const Object& car = watcher.targetVehicle->Owner();
    EXPECT_TRUE(car.ActiveInHierarchy());
    EXPECT_GT(watcher.distance, 3) << "set by the car's size";
    // The dot product is negative behind the car: with the car facing +z and the camera at (0, 2,
    // -6) from it, it is -6. The next check is positive when the camera faces the car.
    EXPECT_LT(Dot(camera.Position() - car.Position(), car.Forward()), 0) << "behind the car";
    EXPECT_GT(Dot(camera.Forward(), car.Position() - camera.Position()), 0) << "looking at it";
    EXPECT_EQ(Camera::Main(), camera.Get<Camera>());

    player.Tap("Demo Commands");
    // Choosing the view a second time switches it off, and another camera must take over as the
    // main one.
    player.Tap("Traffic View");
    player.RunFrames(2);
    EXPECT_FALSE(camera.ActiveInHierarchy());
    EXPECT_NE(Camera::Main(), nullptr) << "the car's camera is back";
}

TEST_F(PlayGarage, AMenuButtonsLabelLightsUpUnderThePointer) {
    player.Start({.scene = "DemoMenu"});
    player.AwaitControl("Demo City");
    const ui::Label& label = Scene::FindObject("Demo City")->Descendant("Label").Require<ui::Label>();
    // A copy of the colour at rest, while label refers to the live label whose colour changes
    // under the pointer.
    const Color rest = label.color;
    // Adds up the change in red, green and blue, so a shift in any channel counts, whether lighter
    // or darker.
    const auto change = [&] {
        return Abs(label.color.r - rest.r) + Abs(label.color.g - rest.g) + Abs(label.color.b - rest.b);
    };
    const autoplay::Finger finger = player.Press("Demo City");
    player.Wait(0.5f);
    EXPECT_GT(change(), 0.3f);
    // The finger leaves the button before it is lifted, so the release must not count as a tap.
    // The last check confirms that the menu is still open.
    player.MoveTo(finger, {5, 5});
    player.Wait(0.5f);
    player.Lift(finger);
    EXPECT_LT(change(), 0.01f);
    EXPECT_EQ(Scene::ActiveName(), "DemoMenu");
}

TEST_F(PlayGarage, ADemonstrationThatChangesTheSettingsPutsThemBack) {
    player.Start({.scene = "DemoMenu"});
    const Zelk_Settings& settings = *Zelk_RuntimeSettings::ZelkSettingsInstance();
    // These are copies, while settings refers to the live object, so they can be compared after
    // the demonstration has changed it.
    const int behavior = settings.behaviorSelectedIndex;
    const Zelk_Settings::MobileController steering = settings.mobileController;

    player.AwaitControl("Demo API");
    player.Tap("Demo API");
    player.AwaitScene("DemoAPI", 30);
    player.Tap("Demo Commands");
    player.Tap("API Behavior");
    player.Tap("API Steering");
    // Without a real change the checks at the end would pass even if nothing were put back, so the
    // test stops here if either setting is the same.
    ASSERT_NE(settings.behaviorSelectedIndex, behavior) << "the demonstration does change them";
    ASSERT_NE(settings.mobileController, steering);

    player.Tap("Demo Back");
    player.AwaitScene("DemoMenu", 30);
    EXPECT_EQ(settings.behaviorSelectedIndex, behavior);
    EXPECT_EQ(settings.mobileController, steering);
}

/// A shape of screen on which to show the car off.
struct ScreenShape {
    const char* name;
    Vec2 size;
};

// Measures where the shown car and the page's panels lie on the screen, so one test can check the
// framing for several screen shapes.
class PlayGarageFraming : public PlayGarage, public testing::WithParamInterface<ScreenShape> {
protected:
    /// Half the saloon's length, bumpers and all: as the camera circles, its ends reach this far either side.
    static constexpr float HalfLength = 2.35f;

    /// Where the shown car's middle is on the screen, in pixels from the lower left.
    static Vec2 MiddleOnScreen() { return Vec2(Camera::Main()->WorldToScreen(Middle())); }
    /// How far across the screen its ends reach from its middle, whichever way the camera looks at it.
    static float ReachOnScreen() {
        const Camera& camera = *Camera::Main();
        // Steps sideways along the camera's own right axis and not along the car. This gives the
        // reach of a car seen broadside, the widest it gets while turning, whatever the current
        // angle.
        const Vec3 end = Middle() + camera.Owner().Right() * HalfLength;
        return camera.WorldToScreen(end).x - MiddleOnScreen().x;
    }
    static Rect ScreenRectOf(std::string_view page, std::string_view name) {
        const auto& screen = *Scene::Find<Pelto_UI_MainMenuManager>();
        // The numbers are places in the screen's list of panels, so reordering that list means
        // changing them here. An unknown page name throws from at().
        const std::map<std::string_view, int> pages{{"main", 0}, {"customize", 1}, {"drive", 2}};
        return ui::ScreenRect(screen.panels.at(pages.at(page))->Descendant(name));
    }

private:
    // A point 0.7 m above the car's origin, used as the middle of its body.
    static Vec3 Middle() { return Shown().Owner().PointToWorld({0, 0.7f, 0}); }
};

TEST_P(PlayGarageFraming, TheShownCarTurnsInTheRoomThatEachPageLeaves) {
    const Vec2 size = GetParam().size;
    player.Start({.scene = "Garage", .size = size});
    EnterShowroom();

    player.Tap("Customize");
    // Gives the camera time to settle into the framing for this page before anything is measured.
    player.Wait(1.5f);
    const Rect items = ScreenRectOf("customize", "Items");
    // Screen heights count upward from the bottom, so the lower edge of the funds display is the
    // upper limit for the car's middle.
    const float topBar = ui::ScreenRect(*Scene::FindObject("Fund")).min.y;
    EXPECT_GT(MiddleOnScreen().y, items.max.y) << "above the items along the foot";
    EXPECT_LT(MiddleOnScreen().y, topBar);

    player.Tap("Back");
    player.Wait(0.5f);
    player.Tap("Drive");
    player.Wait(1.5f);
    const Rect places = ScreenRectOf("drive", "Places");
    // The list of places lies to the right of the car. The reach is added on that side and
    // subtracted on the other, so the car must fit between the list and the left edge of the
    // screen.
    EXPECT_LT(MiddleOnScreen().x + ReachOnScreen(), places.min.x) << "clear of the places to drive, at any angle";
    EXPECT_GT(MiddleOnScreen().x - ReachOnScreen(), 0);
}

// The name of each shape becomes the ending of its test's name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, PlayGarageFraming,
                         testing::Values(ScreenShape{"Usual", {1280, 720}}, ScreenShape{"Narrow", {1280, 960}},
                                         ScreenShape{"Wide", {1680, 720}}),
                         [](const testing::TestParamInfo<ScreenShape>& info) { return info.param.name; });

}  // namespace
