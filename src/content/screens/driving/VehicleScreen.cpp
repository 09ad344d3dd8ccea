/*
 * Builds the canvas that the player drives with and hands each widget to the component that works
 * with it. The manager, the touch inputs and the informer sit on the canvas object itself, while
 * the visible parts hang below a safe area, in boxes that can be switched off without stopping
 * those components. The helpers create the widgets and store them in the fields of the inputs and
 * the informer. Registering the resources is a separate step that builds no widget.
 */
#include "content/screens/driving/VehicleScreen.h"

#include "content/screens/driving/Dashboard.h"
#include "content/screens/kit/Kit.h"
#include "engine/input/InputActionAsset.h"
#include "engine/storage/AssetFiles.h"
#include "vehicle/core/Zelk_InputActions.h"
#include "vehicle_control/camera/Zelk_DragPanels.h"
#include "vehicle_control/input/Zelk_InputManager.h"
#include "vehicle_control/input/Zelk_MobileInputs.h"
#include "vehicle_control/input/Zelk_Recorder.h"
#include "vehicle_control/ui/Zelk_UI_Informer.h"

using namespace engine;
using namespace Tavrin::Kit;

namespace Tavrin::Content {
namespace {

constexpr int CanvasOrder = -10;
constexpr float ArrowSize = 140;

// The controller joins the button on the same object, and it is the controller that the inputs
// keep.
Zelk_UIController& AsPedal(const ui::Button& button) {
    return button.Owner().Add<Zelk_UIController>();
}

// Shifts count inwards from the bottom right corner. The gas pedal is 124 wide, so the brake at
// 144 leaves a gap of 20. The brake's middle is 144 + 75 = 219, and the handbrake above it, 100
// wide at 169, has the same middle. Change one and the other must move with it.
void AddPedals(Object& panel, Zelk_MobileInputs& inputs) {
    const auto at = [](Vec2 shift, Vec2 size = {}) { return Inset(Anchor::BottomRight, shift, size); };
    inputs.throttle = AsPedal(AddPedal(panel, "Gas", {.color = Palette::Pine, .at = at({}, {124, 200})}));
    inputs.brake = AsPedal(AddPedal(panel, "Brake", {.color = Palette::Ember, .at = at({144, 0}, {150, 124})}));
    inputs.ebrake =
        AsPedal(AddIconButton(panel, "Handbrake", {.icon = "handbrake", .size = 100, .at = at({169, 140})}));
    inputs.nos = AsPedal(AddIconButton(panel, "Nos", {.icon = "fire", .at = at({17, 216})}));
}

void AddSteering(Object& panel, Zelk_MobileInputs& inputs) {
    const auto at = [](Vec2 shift, Vec2 size = {}) { return Inset(Anchor::BottomLeft, shift, size); };
    inputs.left =
        AsPedal(AddIconButton(panel, "Steer Left", {.icon = "chevron-left", .size = ArrowSize, .at = at({})}));
    inputs.right = AsPedal(AddIconButton(panel, "Steer Right",
                                         {.icon = "chevron-right", .size = ArrowSize, .at = at({ArrowSize + 20, 0})}));

    inputs.steeringWheel =
        AddSteeringWheel(panel, "Steering Wheel", at({}, {270, 270})).Add<Zelk_UI_SteeringWheelController>();
    // A thumb cannot wind a wheel round and round.
    inputs.steeringWheel->steeringWheelMaximumsteerAngle = 120;
    // Arrows, wheel and stick share one corner. Only the arrows start active, or the three would
    // lie over each other.
    inputs.steeringWheel->Owner().SetActive(false);

    const Joystick stick = AddJoystick(panel, "Steering Stick", at({20, 10}, {230, 230}));
    inputs.joystick = stick.pad.Owner().Add<Zelk_UI_Joystick>();
    inputs.joystick->backgroundSprite = stick.pad;
    inputs.joystick->handleSprite = stick.knob;
    inputs.joystick->Owner().SetActive(false);
}

// The informer goes on the canvas because the toast's root starts inactive, and a component there
// would not be enabled to show the first message.
void AddInformer(Object& canvas, Object& safeArea) {
    const Toast toast = AddToast(safeArea, "Vehicle Toast", Inset(Anchor::Bottom, {0, 190}));
    auto& informer = canvas.Add<Zelk_UI_Informer>();
    informer.informerText = toast.label;
    informer.cGroup = toast.group;
}

}  // namespace

Zelk_UIManager& AddVehicleScreen() {
    Object& canvas = AddCanvas("Vehicle Screen", CanvasOrder);
    auto& manager = canvas.Add<Zelk_UIManager>();
    Object& safeArea = AddSafeArea(canvas);

    manager.dashboard = ui::AddBox(safeArea, "Dashboard");
    AddTouchZone(*manager.dashboard, "Camera Drag").Add<Zelk_UI_Drag>();
    FillDashboard(manager);

    // The inputs show their panel whenever touch is in use; the manager hides it again while nobody drives.
    manager.mobileControllers = ui::AddBox(safeArea, "Driving Controls");
    auto& inputs = canvas.Add<Zelk_MobileInputs>();
    // A box within the manager's box, so that each side switches its own: the controls show only
    // while both are active, and neither undoes the other's choice.
    inputs.mobileCanvas = ui::AddBox(*manager.mobileControllers, "Touch Controls");
    AddPedals(*inputs.mobileCanvas, inputs);
    AddSteering(*inputs.mobileCanvas, inputs);

    AddInformer(canvas, safeArea);
    return manager;
}

void RegisterVehicleControlResources() {
    Resources::Register<Zelk_InputActions>("Zelk_InputActions", [] {
        auto actions = std::make_shared<Zelk_InputActions>();
        actions->inputActions = InputActionAsset::FromJson(AssetFiles::ReadText("input/driving.json"));
        return actions;
    });
    Resources::Register<Zelk_Records>("Zelk_Records", [] { return std::make_shared<Zelk_Records>(); });
    Zelk_InputManager::Connect();
}

}  // namespace Tavrin::Content
