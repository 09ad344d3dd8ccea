/*
 * Builds the demonstration scenes, a menu and ten drives, and lists them by name for the scene
 * loader. The drives share a few pieces: AddDriving sets up the vehicle hub, camera and screen,
 * AddCar places a car from a showroom template, and AddCommands with AddAction puts buttons on a
 * component's methods. The components at the top carry what a scene does after it is built. The
 * order within a scene matters: the ground comes first, then the hub, then the cars that it takes
 * note of. Scenes and RegisterDemoScenes must agree on the names.
 */
#include "content/scenes/DemoScenes.h"

#include "content/PlayersOptions.h"
#include "content/scenes/ProvingGround.h"
#include "content/screens/driving/CustomizationPanel.h"
#include "content/screens/driving/VehicleOptions.h"
#include "content/screens/driving/VehicleScreen.h"
#include "content/screens/kit/Kit.h"
#include "content/town/Places.h"
#include "content/town/Town.h"
#include "content/town/Traffic.h"
#include "content/vehicles/ComputerCar.h"
#include "content/vehicles/ShowroomCars.h"
#include "content/vehicles/VehicleCamera.h"
#include "engine/audio/AudioListener.h"
#include "engine/geometry/Shapes.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Text3D.h"
#include "foundation/localization/LocalizationService.h"
#include "vehicle/aids/Zelk_Input.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_RuntimeSettings.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle_control/ai/Zelk_AI.h"
#include "vehicle_control/ai/Zelk_AIBrakeZone.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"
#include "vehicle_control/camera/Zelk_Camera.h"
#include "vehicle_control/camera/Zelk_CameraCarSelection.h"
#include "vehicle_control/camera/Zelk_DragPanels.h"
#include "vehicle_control/camera/Zelk_ShowroomCamera.h"
#include "vehicle_control/customization/Zelk_CustomizationStation.h"
#include "vehicle_control/traffic/Mirn_DemoCamera.h"
#include "vehicle_control/ui/Zelk_DemoMenu.h"
#include "vehicle_control/ui/Zelk_TextWidgets.h"
#include "vehicle_control/ui/Zelk_UIManager.h"

using namespace engine;
using namespace Tavrin::Kit;
using Kind = Tavrin::Models::CarKind;
using Selector = Zelk_UI_SceneSelector::DemoScene;

namespace Tavrin::Content::Demos {
namespace {

constexpr int MenuOrder = 60;

// The scenes, by the names that the menu loads.
constexpr const char* MenuScene = "DemoMenu";
constexpr const char* CityScene = "DemoCity";
constexpr const char* CarSelectionScene = "DemoCarSelection";
constexpr const char* ApiScene = "DemoAPI";
constexpr const char* BlankScene = "DemoBlank";
constexpr const char* DamageScene = "DemoDamage";
constexpr const char* CustomizationScene = "DemoCustomization";
constexpr const char* OverrideScene = "DemoOverrideInputs";
constexpr const char* TransportScene = "DemoTransport";
constexpr const char* CityAIScene = "DemoCityAI";
constexpr const char* CityTrafficScene = "DemoCityTraffic";

/// The settings copy outlives the scene: what a demonstration changes in it, it puts back when it ends.
class KeepsSettings : public Component {
public:
    FIELDS(KeepsSettings)

private:
    void OnCreate() override {
        // Copies the whole settings object at creation, so this component has to exist before a
        // demonstration changes anything. With no settings at that moment nothing is kept, and
        // OnDestroy then leaves them alone.
        if (Zelk_Settings* settings = Zelk_RuntimeSettings::ZelkSettingsInstance())
            _kept = std::make_unique<Zelk_Settings>(*settings);
    }
    void OnDestroy() override {
        Zelk_Settings* settings = Zelk_RuntimeSettings::ZelkSettingsInstance();
        // Puts back three fields, not the whole copy. A demonstration that changes another setting
        // needs a line for it here, or the change carries over into the next scene.
        if (settings && _kept) {
            settings->overrideBehavior = _kept->overrideBehavior;
            settings->behaviorSelectedIndex = _kept->behaviorSelectedIndex;
            settings->mobileController = _kept->mobileController;
        }
    }

    std::unique_ptr<Zelk_Settings> _kept;
};

/// Rounds a route's corners and sets it on the ground once the ground's colliders are there, as its author would.
class LaysOutRoute : public Component {
public:
    FIELDS(LaysOutRoute)

private:
    void OnStart() override {
        auto& route = Owner().Require<Zelk_AIWaypointsContainer>();
        // Smoothing comes first, so that the ground is sought under the points in their final
        // places.
        route.SmoothWaypoints();
        route.PlaceWaypointsAboveGround();
    }
};

/// Switches between the camera that follows the player's car and the one that watches a traffic car.
class TrafficView : public Component {
public:
    Ref<Zelk_Camera> chase;
    Ref<Object> watcher;
    FIELDS(TrafficView, chase, watcher)

    void Toggle() {
        if (!chase || !watcher)
            return;
        // The watcher's own active state is the only record of which view is on. It is built
        // inactive, so the first press turns it on and the chase camera off, and the two never
        // share the screen through this method.
        const bool watching = !watcher->ActiveSelf();
        watcher->SetActive(watching);
        chase->ToggleCamera(!watching);
    }
};

/// The facade's operations that the game does not use, one a button.
class ApiPanel : public Component {
public:
    Ref<Zelk_CarController> vehicle;
    // Where GoHome puts the car: the pose it was placed at when the scene was built.
    Pose home;
    FIELDS(ApiPanel, vehicle, home)

    void ToggleEngine() {
        if (vehicle)
            Zelk::SetEngine(*vehicle, !vehicle->engineRunning);
    }
    void NextGearbox() {
        // Flips the panel's own flag, which starts as automatic, so the first press asks for a
        // manual gearbox whatever the car was set to.
        _automatic = !_automatic;
        Zelk::SetAutomaticGear(vehicle, _automatic);
    }
    void NextBehavior() {
        const Zelk_Settings* settings = Zelk_RuntimeSettings::ZelkSettingsInstance();
        // Missing settings and an empty list both count as 0, which keeps the line below from
        // reading a null pointer or dividing by zero. With 4 behaviours and index 3 selected, the
        // next is (3 + 1) % 4 = 0.
        const int count = settings ? int(settings->behaviorTypes.size()) : 0;
        Zelk::SetBehavior(count > 0 ? (settings->behaviorSelectedIndex + 1) % count : 0);
    }
    void NextSteering() {
        // Steps through the values 0 to 3 and casts the number to the enum, so the 4 must match
        // the enum's size. The count starts at 0 and is raised before use: the first press sends
        // 1, the fourth comes back to 0.
        _steering = (_steering + 1) % 4;
        Zelk::SetMobileController(Zelk_Settings::MobileController(_steering));
    }
    void Record() { Zelk::StartStopRecord(vehicle); }
    void Replay() { Zelk::StartStopReplay(vehicle); }
    void StopTape() { Zelk::StopRecordReplay(vehicle); }
    void CleanMarks() { Zelk::CleanSkidmarks(); }
    // Passes a pose and no car, unlike the calls around it: which vehicle is moved is up to the
    // facade.
    void GoHome() { Zelk::Transport(home.position, home.rotation); }
    void ToggleControl() {
        if (!vehicle)
            return;
        // The two calls get opposite values, so the car is under external control or under its
        // own, never both.
        _external = !_external;
        Zelk::SetExternalControl(vehicle, _external);
        Zelk::SetControl(*vehicle, !_external);
    }
    void ChangeCamera() { Zelk::ChangeCamera(); }
    // The panel's reference to the car stays set, and TakeBack uses it to register the same car
    // again.
    void LetGo() { Zelk::DeRegisterPlayerVehicle(); }
    void TakeBack() {
        if (vehicle)
            Zelk::RegisterPlayerVehicle(*vehicle, true);
    }

private:
    // These three are the panel's own memory of what it last asked for. They are not read back
    // from the car or the settings, so a change made elsewhere does not show here.
    bool _automatic = true;
    bool _external = false;
    int _steering = 0;
};

/// Drives the player's car by a record of its own, in place of the player's.
class InputOverride : public Component {
public:
    Ref<Zelk_CarController> vehicle;
    FIELDS(InputOverride, vehicle)

    void Circle() { Hold({.throttleInput = 0.45f, .steerInput = 1}); }
    // Fields that are not named keep their defaults, so an order replaces the one before it as a
    // whole: going straight after a circle also drops the circle's steering.
    void Straight() { Hold({.throttleInput = 0.6f}); }
    void Stop() { Hold({.brakeInput = 1, .handbrakeInput = 1}); }
    void Release() {
        // Gives the car back to the player's input. Until then the last record held stays in
        // force.
        if (vehicle && vehicle->Inputs())
            vehicle->Inputs()->DisableOverrideInputs();
    }

private:
    // Takes the record by value and hands over a fresh shared copy, so a later order never alters
    // a record that the car already holds. A car that is gone or has no input component is passed
    // over.
    void Hold(Zelk_Inputs inputs) {
        if (vehicle && vehicle->Inputs())
            vehicle->Inputs()->OverrideInputs(std::make_shared<Zelk_Inputs>(inputs));
    }
};

/// Shows the catalogue's cars in turn with the selection camera, and hands the chosen one to the player.
class CarSelection : public Component {
public:
    // In the order of Showroom::Kinds, which is also the order in which they stand in the row. The
    // list must not be empty when the component starts, because Show divides by its size.
    std::vector<Ref<Zelk_CarController>> cars;
    Ref<Zelk_CameraCarSelection> selectionCamera;
    Ref<Object> vehicleCamera;
    Ref<Object> choosing;  ///< the buttons, while choosing
    FIELDS(CarSelection, cars, selectionCamera, vehicleCamera, choosing)

    void Next() { Show(_shown + 1); }
    // Adding the size keeps the number from going negative, since % in C++ keeps the sign: with 5
    // cars and the first one shown, 0 - 1 + 5 = 4 picks the last, where -1 % 5 would give -1.
    void Previous() { Show(_shown - 1 + int(cars.size())); }
    void Drive() {
        // A chosen car that no longer exists ends the call before anything is switched, so the
        // player stays in the selection view.
        if (!cars.at(_shown))
            return;
        // The view passes from the selection camera to the driving camera, and the buttons go with
        // it. The car is registered last, when the camera meant to follow it is active.
        selectionCamera->Owner().SetActive(false);
        vehicleCamera->SetActive(true);
        choosing->SetActive(false);
        Zelk::RegisterPlayerVehicle(*cars[_shown], true, true);
    }

private:
    void OnStart() override { Show(0); }
    void Show(int index) {
        // Wraps past the end: with 5 cars, Next on index 4 asks for 5 and gets 0.
        _shown = index % int(cars.size());
        selectionCamera->target = cars[_shown]->Owner();
    }

    int _shown = 0;
};

// Pieces.

void AddBackButton(Object& area, Zelk_DemoAIO& menu) {
    // Shares the top edge with the button of AddCommands. That one sits at +130 and this one at
    // -130, both 240 wide, so 260 between them leaves a gap of 20.
    ui::Button& back = AddButton(
        area, "Demo Back",
        {.label = Localized("showroom_back"), .icon = "arrow-left", .at = Inset(Anchor::Top, {-130, 0}, {240, 0})});
    auto& selector = back.Owner().Add<Zelk_UI_SceneSelector>();
    selector.demoScene = Selector::AIO;
    back.Clicked.Author(selector, &Zelk_UI_SceneSelector::OnClick);
    // The menu keeps a reference to the button, which stays hidden until something turns it on.
    menu.back = back.Owner();
    back.Owner().SetActive(false);
}

// The scene to load lives in a component on the button itself, and the click is bound to that
// component. Used directly, without AddScene, it gives a plain button whose label does not light
// up.
ui::Button& AddSelector(Object& grid, std::string name, std::string_view key, Selector scene) {
    ui::Button& button = AddButton(grid, std::move(name), {.label = Localized(key)});
    auto& selector = button.Owner().Add<Zelk_UI_SceneSelector>();
    selector.demoScene = scene;
    button.Clicked.Author(selector, &Zelk_UI_SceneSelector::OnClick);
    return button;
}

/// A scene that this build has: its label lights up under the pointer.
ui::Button& AddScene(Object& grid, std::string name, std::string_view key, Selector scene) {
    ui::Button& button = AddSelector(grid, std::move(name), key, scene);
    auto& highlighter = button.Owner().Add<Zelk_UI_ButtonTextHighlighter>();
    // Reads the colour from the label that AddButton has just made, so the highlighter returns to
    // the kit's own colour. It relies on that label's object being called "Label".
    highlighter.defaultTextColor = button.Owner().Descendant("Label").Require<ui::Label>().color;
    highlighter.targetTextColor = Palette::Amber;
    return button;
}

void BuildMenu() {
    ProvingGround::AddPlace();
    Object& camera = Object::Create("Main Camera");
    camera.SetTag(Camera::MainTag);
    // TakeThePlayersOptions hands the camera back, so the field of view is set after the options
    // have been applied and has the last word.
    TakeThePlayersOptions(camera.Add<Camera>()).fieldOfView = 50;
    camera.Add<AudioListener>();
    camera.SetPose({-30, 14, -60}, Euler(12, 30, 0));

    Object& root = Object::Create("Zelk_DemoAIO");
    auto& menu = root.Add<Zelk_DemoAIO>();
    // The canvas is a child of the menu's root, so it shares that object's lifetime.
    Object& canvas = AddCanvas("Demo Menu", MenuOrder, &root);
    Object& area = AddSafeArea(canvas);

    const Window window = AddWindow(
        area, "Demos",
        {.title = Localized("demo_title"), .icon = "car", .width = 1040, .closeButton = false, .dimmed = false});
    menu.content = window.root;
    // Three cells of 300 take 900 of the window's 1040, which leaves 140 for the gaps and the
    // sides.
    Object& grid = AddGrid(window.body, "Scenes", {.cell = {300, Metrics::Touch}, .columns = 3});
    AddScene(grid, "Demo City", "demo_city", Selector::City);
    AddScene(grid, "Demo Car Selection", "demo_car_selection", Selector::CitySelectVehicle);
    AddScene(grid, "Demo Damage", "demo_damage", Selector::Damage);
    AddScene(grid, "Demo Transport", "demo_transport", Selector::Transport);
    AddScene(grid, "Demo Blank", "demo_blank", Selector::Blank);
    AddScene(grid, "Demo API", "demo_api", Selector::BlankAPI);
    AddScene(grid, "Demo Customization", "demo_customization", Selector::BlankCustomization);
    AddScene(grid, "Demo Override Inputs", "demo_override_inputs", Selector::BlankOverrideInputs);
    AddScene(grid, "Demo City AI", "demo_city_ai", Selector::CityAI);
    // The menu gets this button and its note apart from the other scenes, so it can treat the
    // traffic scene by itself. The same holds for the two groups below, whose buttons and notes
    // are handed over in pairs.
    menu.cityTrafficButtons = {AddScene(grid, "Demo City Traffic", "demo_city_traffic", Selector::CityTraffic)};
    menu.cityTrafficInfo =
        AddText(grid, "Traffic Info", Localized("demo_traffic_info"), {.type = Type::Caption}).Owner();

    // Each pair of scenes that this build lacks stands over the note that says why.
    Object& others = AddRow(window.body, "Others", {.spacing = 30});
    Object& online = AddColumn(others, "Online", {.spacing = 6});
    Object& onlineScenes = AddRow(online, "Scenes");
    menu.photonButtons = {AddSelector(onlineScenes, "Demo Lobby", "demo_lobby", Selector::PhotonLobby),
                          AddSelector(onlineScenes, "Demo Online City", "demo_online_city", Selector::PhotonCity)};
    menu.photonInfo = AddText(online, "Online Info", Localized("demo_online_info"), {.type = Type::Caption}).Owner();
    Object& shared = AddColumn(others, "Shared", {.spacing = 6});
    Object& sharedScenes = AddRow(shared, "Scenes");
    menu.sharedAssetsButtons = {AddSelector(sharedScenes, "Demo On Foot", "demo_on_foot", Selector::CityEnterExitFPS),
                                AddSelector(sharedScenes, "Demo Mirror", "demo_mirror", Selector::Mirror)};
    menu.sharedAssetsInfo =
        AddText(shared, "Shared Info", Localized("demo_shared_info"), {.type = Type::Caption}).Owner();
    // At the far end of the notes: in a corner of the screen it ran into the window's edge.
    Object& notes = AddRow(window.body, "Notes");
    AddSpacer(notes);
    menu.credits = AddText(notes, "Credits", Localized("demo_credits"), {.type = Type::Caption}).Owner();
    Object& loading = ui::AddBox(area, "Loading", {.anchor = Anchor::Fill});
    // Filled with the night colour over the whole area, so the loading caption stands on a plain
    // ground and not on the menu.
    AddDimmer(loading).color = Palette::Night;
    AddText(loading, "Caption", Localized("hud_loading"), {.type = Type::Title, .align = TextAlign::Center});
    loading.SetActive(false);
    menu.loading = loading;
    AddBackButton(area, menu);
}

/// What every drive has: the vehicle family's hub, the camera that follows the car and the driving screen.
struct Driving {
    // References to components that the scene owns; they hold only as long as the scene does.
    Zelk_UIManager& screen;
    Zelk_Camera& chase;
};

// By default the hub registers the last vehicle as the player's, so a scene only has to add a car
// after this call. Pass false where several cars are placed and the player picks one, as
// BuildCarSelection does.
Driving AddDriving(bool lastVehicleIsThePlayers = true) {
    Object::Create("Zelk_SceneManager").Add<Zelk_SceneManager>().registerLastVehicleAsPlayer = lastVehicleIsThePlayers;
    // Stands before the camera, the screen and the options, so that the copy of the settings is
    // taken before any of them is built.
    Object::Create("Demo Settings").Add<KeepsSettings>();
    Zelk_Camera& chase = AddVehicleCamera(Object::Create("Camera Rig"));
    Zelk_UIManager& screen = AddVehicleScreen();
    AddVehicleOptions(screen);
    return {screen, chase};
}

Zelk_CarController& AddCar(Kind kind, Pose at, std::string name = "Demo Car") {
    // Needs the showroom's templates to be registered by now: the result is used without a check
    // for null.
    Object& car = Resources::LoadTemplate(Showroom::TemplateName(kind))->Instantiate(at.position, at.rotation);
    car.SetName(std::move(name));
    return car.Require<Zelk_CarController>();
}

/// A window of buttons, and the button at the top that opens it.
Object& AddCommands(std::string name) {
    // Returns the grid inside the window, which the caller then fills through AddAction. Four
    // columns of 236 take 944 of the window's 1040.
    Object& area = AddSafeArea(AddCanvas(std::move(name), 20));
    const Window window =
        AddWindow(area, "Commands Window", {.title = Localized("demo_commands"), .width = 1040, .dimmed = false});
    // The handlers get the window's root as their argument instead of capturing it, so they hold
    // no reference to this function's locals.
    window.close->Clicked.Author(window.root, [](Object& shown) { shown.SetActive(false); });
    // Starts closed, which keeps the view clear until the button at the top is pressed. That
    // button toggles, so it closes the window as well as opening it.
    window.root.SetActive(false);
    AddButton(
        area, "Demo Commands",
        {.label = Localized("demo_commands"), .icon = "gamepad-variant", .at = Inset(Anchor::Top, {130, 0}, {240, 0})})
        .Clicked.Author(window.root, [](Object& shown) { shown.SetActive(!shown.ActiveSelf()); });
    return AddGrid(window.body, "Buttons", {.cell = {236, Metrics::Touch}, .columns = 4});
}

// Target is deduced from both the object and the method, and the two must agree exactly. A method
// inherited from a base class does not compile here without a cast.
template <class Target>
void AddAction(Object& column, std::string name, std::string_view key, Target& target, void (Target::*action)()) {
    AddButton(column, std::move(name), {.label = Localized(key)}).Clicked.Author(target, action);
}

// The proving ground's variations.

void BuildBlank() {
    ProvingGround::AddPlace();
    // Comes before the car, so that the hub is there to take it as the player's vehicle.
    AddDriving();
    AddCar(Kind::Hatchback, ProvingGround::StartOn(Ground::Asphalt));
}

void BuildApi() {
    ProvingGround::AddPlace();
    AddDriving();
    // Kept in a variable because it is used twice: the car starts here, and the panel's GoHome
    // returns to it.
    const Pose start = ProvingGround::StartOn(Ground::Asphalt);
    Zelk_CarController& car = AddCar(Kind::Coupe, start);
    auto& api = Object::Create("API").Add<ApiPanel>();
    api.vehicle = car;
    api.home = start;
    Object& column = AddCommands("API Panel");
    AddAction(column, "API Engine", "demo_api_engine", api, &ApiPanel::ToggleEngine);
    AddAction(column, "API Gearbox", "demo_api_gearbox", api, &ApiPanel::NextGearbox);
    AddAction(column, "API Behavior", "demo_api_behavior", api, &ApiPanel::NextBehavior);
    AddAction(column, "API Steering", "demo_api_steering", api, &ApiPanel::NextSteering);
    AddAction(column, "API Record", "demo_api_record", api, &ApiPanel::Record);
    AddAction(column, "API Replay", "demo_api_replay", api, &ApiPanel::Replay);
    AddAction(column, "API Stop", "demo_api_stop", api, &ApiPanel::StopTape);
    AddAction(column, "API Marks", "demo_api_marks", api, &ApiPanel::CleanMarks);
    AddAction(column, "API Home", "demo_api_home", api, &ApiPanel::GoHome);
    AddAction(column, "API Control", "demo_api_control", api, &ApiPanel::ToggleControl);
    AddAction(column, "API Camera", "demo_api_camera", api, &ApiPanel::ChangeCamera);
    AddAction(column, "API Let Go", "demo_api_let_go", api, &ApiPanel::LetGo);
    AddAction(column, "API Take Back", "demo_api_take_back", api, &ApiPanel::TakeBack);
}

void BuildOverrideInputs() {
    ProvingGround::AddPlace();
    AddDriving();
    auto& override = Object::Create("Override").Add<InputOverride>();
    // On packed snow, unlike the other scenes here that place a car on the proving ground, which
    // start on asphalt.
    override.vehicle = AddCar(Kind::Saloon, ProvingGround::StartOn(Ground::PackedSnow));
    Object& column = AddCommands("Override Panel");
    AddAction(column, "Override Circle", "demo_override_circle", override, &InputOverride::Circle);
    AddAction(column, "Override Straight", "demo_override_straight", override, &InputOverride::Straight);
    AddAction(column, "Override Stop", "demo_override_stop", override, &InputOverride::Stop);
    AddAction(column, "Override Release", "demo_override_release", override, &InputOverride::Release);
}

/// Stacks of loose blocks across the straight, to drive into.
void BuildDamage() {
    ProvingGround::AddPlace();
    AddDriving();
    const Pose start = ProvingGround::StartOn(Ground::Asphalt);
    AddCar(Kind::Saloon, start);
    // One mesh and one material serve all 21 blocks; what differs from block to block is the
    // position.
    const auto block = std::make_shared<Mesh>(Shapes::Box({1, 0.8f, 1}, 0.05f).Paint(Models::Palette::Orange).Build());
    const auto material = MakeMaterial();
    // Seven columns 1.1 apart with blocks 1 wide leave gaps of 0.1, and the wall reaches 3.3 + 0.5
    // = 3.8 to either side of the start.
    for (int column = -3; column <= 3; ++column) {
        for (int layer = 0; layer < 3; ++layer) {
            Object& piece = Object::Create("Crash Block");
            // The layers are centred at 0.4, 1.22 and 2.04. Blocks are 0.8 high, so 0.02 of air
            // between them keeps the colliders from overlapping at the start. The 70 is along the
            // world's z axis and does not turn with the start pose.
            piece.SetPosition(start.position + Vec3(column * 1.1f, 0.4f + layer * 0.82f, 70));
            AddRenderer(piece, block, material);
            AddBoxCollider(piece, {1, 0.8f, 1});
            piece.Add<Rigidbody>().mass = 60;
        }
    }
}

void BuildTransport() {
    ProvingGround::BuildScene();
    // This scene does not go through AddDriving, so it adds the keeper of the settings itself.
    Object::Create("Demo Settings").Add<KeepsSettings>();
}

/// Drives into a ring to be shown off with the showroom camera and customized.
void BuildCustomization() {
    ProvingGround::AddPlace();
    const auto [screen, chase] = AddDriving();
    // Comes before the lines below that look up the panel's "Dimmer" and "Close", since those need
    // the panel to exist.
    AddCustomizationPanel(screen, CustomizationOffer::Everything);
    const Pose start = ProvingGround::StartOn(Ground::Asphalt);
    AddCar(Kind::Coupe, start);

    Object& place = Object::Create("Customization Place");
    // The ring stands 20 from the start and this place 40, so the car is shown off 20 beyond the
    // point where it drove in. Both offsets are along the world's z axis.
    place.SetPose(start.position + Vec3(0, 0, 40), start.rotation);
    Object& camera = Object::Create("Showroom Camera");
    camera.SetTag(Camera::MainTag);
    TakeThePlayersOptions(camera.Add<Camera>()).fieldOfView = 40;
    auto& showroom = camera.Add<Zelk_ShowroomCamera>();
    showroom.target = place;
    // Off until customization begins. It bears the main camera's tag, so it should not be active
    // together with the driving camera.
    camera.SetActive(false);
    // Around the panel, a drag turns the showroom camera about the car.
    AddTouchZone(screen.customization->Descendant("Dimmer"), "Showroom Orbit", {.anchor = Anchor::Fill})
        .Add<Zelk_UI_MobileDrag>();

    auto& demo = Object::Create("Zelk_CustomizationDemo").Add<Zelk_CustomizationDemo>();
    demo.showroomCamera = camera;
    demo.ZelkCamera = chase.Owner();
    demo.modificationCanvas = screen.customization;
    demo.location = place;
    // Closing goes through the demo component instead of merely hiding the panel, so that the
    // component can end the customization it began.
    screen.customization->Descendant("Close").Require<ui::Button>().Clicked.Author(
        demo, &Zelk_CustomizationDemo::DisableCustomization);

    // The ring lies ahead of the start; its volume is a child, which hides while a car is being customized.
    Object& station = Object::Create("Customization Trigger");
    station.SetPosition(start.position + Vec3(0, 0, 20));
    // Kinematic, so the ring stays where it is put instead of falling. The body is on the station
    // and not on the ring, and so remains while the ring is hidden.
    station.Add<Rigidbody>().SetKinematic(true);
    Object& ring = station.AddChild("Ring");
    auto& volume = ring.Add<SphereCollider>();
    volume.SetRadius(3);
    volume.SetTrigger(true);
    // The glowing disc has the same radius of 3 as the trigger sphere, so the volume matches what
    // the player sees. Change the two together.
    Models::AddModel(ring, "Glow", Shapes::Cone(3, 3, 0.05f, 40).Paint(Models::Coat(0x58d68f, Models::Finish::Glow)));
    auto& trigger = station.Add<Zelk_CustomizationTrigger>();
    trigger.trigger = ring;
}

// The town's variations.

void BuildCity() {
    Town::AddTown(Town::Hour::Dusk);
    AddDriving();
    AddCar(Kind::Coupe, Town::Places::FreeDriveStart());
}

void BuildCarSelection() {
    Town::AddTown(Town::Hour::Dusk);
    // With automatic registration off, the cars placed below stay nobody's until
    // CarSelection::Drive registers the chosen one.
    Zelk_Camera& chase = AddDriving(false).chase;
    // The driving camera waits, switched off, while the selection camera shows the cars; Drive
    // swaps the two.
    chase.Owner().SetActive(false);

    auto& selection = Object::Create("Car Selection").Add<CarSelection>();
    const Pose start = Town::Places::FreeDriveStart();
    int place = 0;
    for (const Kind kind : Showroom::Kinds) {
        // The cars stand in a line behind the start, 12 apart along its own direction: the first
        // at 0, the second at -12, the third at -24. The offset is rotated, so the line follows
        // the road whichever way the start faces.
        const Vec3 at = start.position + start.rotation * Vec3(0, 0, -12.f * place++);
        Zelk_CarController& car = AddCar(kind, {at, start.rotation}, std::string("Choice ") + ToText(kind));
        // Keeps the waiting cars from answering the controls before one is chosen.
        car.canControl = false;
        selection.cars.push_back(car);
    }
    Object& camera = Object::Create("Selection Camera");
    camera.SetTag(Camera::MainTag);
    TakeThePlayersOptions(camera.Add<Camera>()).fieldOfView = 45;
    // The selection camera has its own listener, because the driving camera's rig is switched off
    // during the choice.
    camera.Add<AudioListener>();
    selection.selectionCamera = camera.Add<Zelk_CameraCarSelection>();
    selection.vehicleCamera = chase.Owner();

    Object& area = AddSafeArea(AddCanvas("Selection", 20));
    // Clear of the speed gauge, which stays on screen while the player chooses.
    Object& row = AddRow(area, "Choosing", {.at = Inset(Anchor::Bottom, {0, 210}), .spacing = 24});
    AddIconButton(row, "Choice Previous", {.icon = "chevron-left"}).Clicked.Author(selection, &CarSelection::Previous);
    AddButton(row, "Choice Drive", {.label = Localized("showroom_select"), .icon = "check", .tone = Tone::Primary})
        .Clicked.Author(selection, &CarSelection::Drive);
    AddIconButton(row, "Choice Next", {.icon = "chevron-right"}).Clicked.Author(selection, &CarSelection::Next);
    // The whole row is handed over, so that Drive hides the three buttons at once.
    selection.choosing = row;
}

/// Two computer drivers keep to the player: one follows, one gives chase.
void BuildCityAI() {
    Town::AddTown(Town::Hour::Dusk);
    AddDriving();
    const Pose start = Town::Places::FreeDriveStart();
    Zelk_CarController& car = AddCar(Kind::Hatchback, start);
    // The chaser starts further back and out in the other lane, where the follower does not hide it, and its name
    // floats higher, so that with both cars in line the two names stand one above the other.
    struct Driver {
        // Offsets are in the player's start space: aside is across the road, and a negative behind
        // lies to the rear. The height is that of the name above the car's origin.
        Zelk_AI::BehaviourType behaviour;
        float aside;
        float behind;
        float tagHeight;
    };
    // Twice the lane offset leads from the middle of one lane to the middle of the other, since
    // the lanes lie at equal distances on either side of the centre line.
    const Driver drivers[] = {{Zelk_AI::BehaviourType::FollowTarget, 0, -14, 2.3f},
                              {Zelk_AI::BehaviourType::ChaseTarget, -2 * Town::LaneOffset, -28, 3.4f}};
    for (const auto& [behaviour, aside, behind, tagHeight] : drivers) {
        Object& root = Object::Create(behaviour == Zelk_AI::BehaviourType::FollowTarget ? "Follower" : "Chaser");
        // Lifted by 0.3, so that the car settles onto its wheels instead of starting in the
        // ground.
        root.SetPose(start.position + start.rotation * Vec3(aside, 0.3f, behind), start.rotation);
        ComputerCar computer = BuildComputerCar(root, {.kind = Kind::Saloon, .topSpeed = 90});
        computer.driver.behaviour = behaviour;
        // Both drivers aim at the player's car object; what sets them apart is the behaviour
        // chosen above.
        computer.driver.target = car.Owner();

        // A name over the car that always faces the camera.
        Object& tag = root.AddChild("Name Tag", {0, tagHeight, 0});
        Text3D& name = tag.Add<Text3D>();
        name.text = behaviour == Zelk_AI::BehaviourType::FollowTarget
                        ? Localization::LocaleOr("Follower", "demo_follower")
                        : Localization::LocaleOr("Chaser", "demo_chaser");
        name.style.size = 0.45f;
        name.color = Palette::Amber;
        name.plate = Palette::Night.WithAlpha(0.78f);
        tag.Add<Zelk_UI_3DText>();
    }
}

/// The town's traffic around the camera, and a computer car that laps a street, while the player drives.
void BuildCityTraffic() {
    Town::AddTown(Town::Hour::Night);
    const Driving driving = AddDriving();
    // The search includes inactive objects, so the camera is found even if its object is switched
    // off at this moment.
    Town::AddTraffic(driving.chase.Owner().GetInChildren<Camera>(Inactive::Include), Town::Hour::Night);
    const Town::Road& road = Town::Roads()[0];
    AddCar(Kind::Saloon, Town::Places::FreeDriveStart());
    Object& route = Object::Create("Street Loop");
    // Four points lead up one side of the centre line and the next four come back down the other,
    // which makes a closed loop of eight. The order in which the children are added is the order
    // of driving, so the second list runs backwards.
    for (const float distance : {40.f, 80.f, 120.f, 160.f})
        route.AddChild("Waypoint", road.PoseAt(distance, -Town::LaneOffset).position).Add<Zelk_Waypoint>();
    for (const float distance : {160.f, 120.f, 80.f, 40.f})
        route.AddChild("Waypoint", road.PoseAt(distance, Town::LaneOffset).position).Add<Zelk_Waypoint>();
    auto& container = route.Add<Zelk_AIWaypointsContainer>();
    // Smooths and grounds the points when the scene starts, not here.
    route.Add<LaysOutRoute>();

    // Where the van turns round at either end of the street.
    Object& zones = Object::Create("Street Brake Zones");
    // The zones are 14 long and centred at 36 and 164, so they cover 29 to 43 and 157 to 171 along
    // the road. The route's ends at 40 and 160 lie inside, and the van is slow before it turns.
    for (const float distance : {36.f, 164.f}) {
        const Pose pose = road.PoseAt(distance);
        Object& zone = zones.AddChild("Brake Zone", pose.position, pose.rotation);
        // Wide enough for both lanes with 4 to spare beyond each lane's middle, and raised by half
        // its height so that it stands on the road. As a trigger it lets cars through.
        AddBoxCollider(zone, {2 * Town::LaneOffset + 8, 4, 14}, {0, 2, 0}).SetTrigger(true);
        zone.Add<Zelk_AIBrakeZone>().targetSpeed = 20;
    }
    // Collects the zones among the children, so it has to come after the loop that adds them.
    zones.Add<Zelk_AIBrakeZonesContainer>().GetAllBrakeZones();

    Object& root = Object::Create("Street Car");
    // Starts at 30, ten short of the first waypoint and on the same side of the road, so the van
    // sets off straight towards it.
    root.SetPose(road.PoseAt(30, -Town::LaneOffset).position + Vec3(0, 0.3f, 0), road.PoseAt(30).rotation);
    ComputerCar computer = BuildComputerCar(root, {.kind = Kind::Van, .topSpeed = 45});
    computer.driver.behaviour = Zelk_AI::BehaviourType::FollowWaypoints;
    computer.driver.waypointsContainer = container;
    // After the eighth waypoint the van heads for the first again; they face each other across the
    // road at 40.
    computer.driver.loopWaypoints = true;

    Object& watcher = Object::Create("Traffic Camera");
    watcher.SetTag(Camera::MainTag);
    TakeThePlayersOptions(watcher.Add<Camera>()).fieldOfView = 55;
    watcher.Add<AudioListener>();
    watcher.Add<Mirn_DemoCamera>().pickRandomVehicleOnStart = true;
    // Off at first, as TrafficView expects: the driving camera has the view until the first
    // toggle.
    watcher.SetActive(false);
    auto& view = Object::Create("Traffic View").Add<TrafficView>();
    view.chase = driving.chase;
    view.watcher = watcher;
    AddAction(AddCommands("Traffic Commands"), "Traffic View", "demo_traffic_view", view, &TrafficView::Toggle);
}

}  // namespace

// Built on the first call and kept for the whole run, so the reference stays valid. A new
// demonstration needs an entry here, and a name in RegisterDemoScenes if the menu is to load it.
const std::vector<DemoScene>& Scenes() {
    static const std::vector<DemoScene> scenes = {
        {MenuScene, BuildMenu},
        {CityScene, BuildCity},
        {CarSelectionScene, BuildCarSelection},
        {ApiScene, BuildApi},
        {BlankScene, BuildBlank},
        {DamageScene, BuildDamage},
        {CustomizationScene, BuildCustomization},
        {OverrideScene, BuildOverrideInputs},
        {TransportScene, BuildTransport},
        {CityAIScene, BuildCityAI},
        {CityTrafficScene, BuildCityTraffic},
    };
    return scenes;
}

void RegisterDemoScenes() {
    // The function runs when the resource is built, not at registration, and captures nothing.
    Resources::Register<Zelk_DemoScenes>(Zelk_DemoScenes::ResourceName, [] {
        auto scenes = std::make_shared<Zelk_DemoScenes>();
        // Sets the scene's name and leaves the path alone. The path is passed all the same, which
        // keeps the two fields of a scene side by side in the list below.
        const auto name = [](std::string& scene, std::string&, const char* value) { scene = value; };
        // This name is not among Scenes(), so the proving ground has to be registered with the
        // loader under exactly this name by other means.
        name(scenes->demo_protototype, scenes->path_demo_protototype, "ProvingGround");
        name(scenes->city_AIO, scenes->path_city_AIO, MenuScene);
        name(scenes->demo_City, scenes->path_demo_City, CityScene);
        name(scenes->demo_CarSelection, scenes->path_demo_CarSelection, CarSelectionScene);
        name(scenes->demo_APIBlank, scenes->path_demo_APIBlank, ApiScene);
        name(scenes->demo_BlankMobile, scenes->path_demo_BlankMobile, BlankScene);
        name(scenes->demo_Damage, scenes->path_demo_Damage, DamageScene);
        name(scenes->demo_Customization, scenes->path_demo_Customization, CustomizationScene);
        name(scenes->demo_OverrideInputs, scenes->path_demo_OverrideInputs, OverrideScene);
        name(scenes->demo_Transport, scenes->path_demo_Transport, TransportScene);
        name(scenes->demo_City_AI, scenes->path_demo_CityWithAI, CityAIScene);
        name(scenes->demo_CityWithTraffic, scenes->path_demo_CityWithTraffic, CityTrafficScene);
        // Called last, when the names above are set.
        scenes->GetPaths();
        return scenes;
    });
}

}  // namespace Tavrin::Content::Demos
