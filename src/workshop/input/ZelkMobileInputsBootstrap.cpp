/*
 * Binds the on-screen vehicle controls of a scene to a Zelk_MobileInputs component. Ensure asks
 * the settings first, then either wires the component that already exists or collects the scene's
 * controls and makes a new one. Both ways end in ValidateAndWire, which fills empty slots and
 * leaves bound ones as they are. Pedals and buttons are matched by object name, the joystick and
 * the wheel by type.
 */
#include "workshop/input/ZelkMobileInputsBootstrap.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "vehicle/core/Zelk_RuntimeSettings.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle_control/input/Zelk_MobileInputs.h"
#include "vehicle_control/input/Zelk_UIController.h"
#include "vehicle_control/input/Zelk_UI_Joystick.h"
#include "vehicle_control/input/Zelk_UI_SteeringWheelController.h"
#include "vehicle_control/ui/Zelk_UIManager.h"

#include <algorithm>

using namespace engine;

namespace Tavrin::Integrations::ZelkMobileInputsBootstrap {
namespace {

// Making one searches the scene, because the three lookups are default member initializers.
// Inactive objects are included, so controls that are hidden at that moment are found too.
struct SceneControls {
    std::vector<Zelk_UIController*> controllers = Scene::FindAll<Zelk_UIController>(Inactive::Include);
    Zelk_UI_Joystick* joystick = Scene::Find<Zelk_UI_Joystick>(Inactive::Include);
    Zelk_UI_SteeringWheelController* wheel = Scene::Find<Zelk_UI_SteeringWheelController>(Inactive::Include);

    bool IsEmpty() const { return controllers.empty() && !joystick && !wheel; }
};

// Pairs a slot, given as a pointer to member, with the words that claim it. The words must be
// lower case, since PlaceByName lowers the object's name before it compares.
struct NamedSlot {
    Ref<Zelk_UIController> Zelk_MobileInputs::* slot;
    std::vector<std::string_view> words;
};

/// Gives the controller to the first empty slot of which its name contains a word.
void PlaceByName(Zelk_MobileInputs& mobile, Zelk_UIController& controller) {
    // The order of the rows decides when a name fits more than one empty slot. "Btn_Gas" becomes
    // "btn_gas", contains "gas" and goes to the throttle; a second control of that name finds the
    // throttle taken, matches no other row and stays unbound.
    static const NamedSlot slots[] = {
        {&Zelk_MobileInputs::throttle, {"throttle", "gas", "accel"}},
        {&Zelk_MobileInputs::brake, {"brake"}},
        {&Zelk_MobileInputs::left, {"left", "steerleft"}},
        {&Zelk_MobileInputs::right, {"right", "steerright"}},
        {&Zelk_MobileInputs::ebrake, {"ebrake", "handbrake"}},
        {&Zelk_MobileInputs::nos, {"nos"}},
    };
    const std::string name = ToLower(controller.Name());
    for (const auto& [slot, words] : slots) {
        if (!(mobile.*slot) &&
            std::ranges::any_of(words, [&](std::string_view word) { return Contains(name, word); })) {
            mobile.*slot = controller;
            return;
        }
    }
}

/// The UI manager's set of controls, else the canvas above the joystick, the wheel, the throttle or the first control
/// found, in that order. A component that is being made skips its throttle.
Object* FindCanvas(const Zelk_MobileInputs& mobile, const SceneControls& controls, bool isNew) {
    // A manager that has no set of controls assigned does not end the search; the controls
    // themselves are tried next.
    if (const Zelk_UIManager* manager = Zelk_UIManager::Instance(); manager && manager->mobileControllers)
        return manager->mobileControllers;
    const Component* first = controls.controllers.empty() ? nullptr : controls.controllers.front();
    const Component* throttle = isNew ? nullptr : mobile.throttle.Get();
    for (const Component* control :
         std::initializer_list<const Component*>{mobile.joystick, mobile.steeringWheel, throttle, first}) {
        // Null entries and controls that sit under no canvas are passed over, so the next one in
        // the list gets its turn.
        if (const ui::Canvas* canvas = control ? control->Owner().GetInParents<ui::Canvas>(Inactive::Include) : nullptr)
            return &canvas->Owner();
    }
    return nullptr;
}

// The joystick and the wheel have to be bound before the canvas is looked for, because FindCanvas
// starts from the slots of the component and not from the lookups.
void FillEmptySlots(Zelk_MobileInputs& mobile, const SceneControls& controls, bool isNew) {
    for (Zelk_UIController* controller : controls.controllers)
        PlaceByName(mobile, *controller);
    if (!mobile.joystick)
        mobile.joystick = controls.joystick;
    if (!mobile.steeringWheel)
        mobile.steeringWheel = controls.wheel;
    if (!mobile.mobileCanvas)
        mobile.mobileCanvas = FindCanvas(mobile, controls, isNew);
}

// Asks the runtime settings first and falls back to the general instance. When neither exists the
// controls count as off, so Ensure stops before it touches the scene.
bool AreScreenControlsOn() {
    const Zelk_Settings* settings = Zelk_RuntimeSettings::ZelkSettingsInstance();
    if (!settings)
        settings = Zelk_Settings::Instance();
    if (!settings) {
        Log::Warning("[Zelk] ZelkMobileInputsBootstrap: Zelk settings instance is null "
                     "(Zelk_RuntimeSettings/Zelk_Settings). Can't bootstrap mobile inputs.");
        return false;
    }
    if (!settings->mobileControllerEnabled)
        Log::Warning("[Zelk] mobileControllerEnabled=false. Zelk screen buttons will not drive the vehicle.");
    return settings->mobileControllerEnabled;
}

}  // namespace

void Ensure() {
    if (!AreScreenControlsOn())
        return;
    // An existing component is reused, so repeated calls do not pile up objects.
    if (Zelk_MobileInputs* existing = Zelk_MobileInputs::Instance()) {
        ValidateAndWire(existing);
        return;
    }
    const SceneControls controls;
    // Checked before anything is created, so a scene without controls gets no idle object.
    if (controls.IsEmpty()) {
        Log::Warning("[Zelk] Mobile vehicle controls are enabled, but the scene has no on-screen vehicle controllers. "
                     "Add Zelk_Canvas to it, with Zelk_UIController or Zelk_UI_Joystick components.");
        return;
    }
    Object& object = Object::Create("Zelk_MobileInputs (Auto)");
    object.KeepAcrossScenes();
    ValidateAndWire(
        &object.Add<Zelk_MobileInputs>([&](Zelk_MobileInputs& made) { FillEmptySlots(made, controls, true); }));
}

void ValidateAndWire(Zelk_MobileInputs* mobile) {
    if (!mobile)
        return;
    // The empty braces still search the scene, as they run the default initializers of
    // SceneControls. For a component that Ensure has just made this is a second pass, now with its
    // throttle allowed in the search for a canvas.
    FillEmptySlots(*mobile, {}, false);
    // One steering control of whichever kind is enough. The warning below needs throttle, brake
    // and steering all to be missing; the ebrake and nos slots do not count.
    const bool hasSteering = mobile->left || mobile->right || mobile->joystick || mobile->steeringWheel;
    if (!mobile->throttle && !mobile->brake && !hasSteering) {
        Log::Warning("[Zelk] Zelk_MobileInputs exists but has no bound UI controllers. Your Zelk canvas is likely "
                     "missing Zelk_UIController/Zelk_UI_Joystick components (or they are in a different scene).");
    }
}

}  // namespace Tavrin::Integrations::ZelkMobileInputsBootstrap
