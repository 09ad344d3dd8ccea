/*
 * Late in each frame this takes the active player vehicle from the scene manager and pushes its
 * state one way into panels, needle, lamps, bars and labels. Without a vehicle just the panels are
 * brought up to date, and the readouts keep their last look. The options panel stands apart: an
 * input event, heard while the manager is enabled, toggles it.
 */
#include "vehicle_control/ui/Zelk_UIManager.h"

#include "vehicle/aids/Zelk_FuelTank.h"
#include "vehicle/aids/Zelk_Nos.h"
#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_Events.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/effects/Zelk_Lights.h"
#include "vehicle_control/input/Zelk_InputManager.h"

using namespace engine;

namespace {

constexpr float MilesPerKilometre = 0.6213709712f;

// Skips a null object, which is what lets the callers pass references that were left empty.
void Show(Object* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// An unlit lamp is not hidden: it turns into a black silhouette at a fifth of full opacity.
void SetLamp(ui::Image* lamp, bool lit) {
    if (lamp)
        lamp->color = lit ? Colors::White : Colors::Black.WithAlpha(0.2f);
}

void SetText(ui::Label* label, std::string_view text) {
    if (label)
        label->SetText(text);
}

// Reverse is tested first, so it wins over neutral. currentGear counts from 0: gear 0 reads "1"
// and gear 3 reads "4".
std::string GearName(const Zelk_CarController& car) {
    if (car.direction != 1)
        return "R";
    return car.NGearNow ? "N" : ToText(car.currentGear + 1);
}

}  // namespace

void Zelk_UIManager::SpeedOMeter::Operate(float value) {
    Vec3 angles = needle->LocalEuler();
    float& angle = angles[static_cast<int>(turnAxis)];
    // The rest angle is taken once, before the needle is first turned. Taking it again later would
    // add the needle's own turn to it.
    if (defRotation == -1)
        defRotation = angle;
    input = value;
    // Computed from the rest angle, so nothing accumulates: with a rest of 30 and the default
    // multiplier, 4000 gives 30 - 98 = -68 degrees.
    angle = currentRotation = defRotation + multiplierRotation * input;
    needle->SetLocalEuler(angles);
}

Zelk_UIManager* Zelk_UIManager::Instance() {
    // The search runs again on each call until it finds one; after that the stored reference
    // answers.
    if (!instance)
        instance = Scene::Find<Zelk_UIManager>();
    return instance;
}

void Zelk_UIManager::OnCreate() {
    if (spawnVehicles) {
        spawnVehicles->SetActive(true);
        Show(spawnPrototypeVehicles, false);
    }
}

void Zelk_UIManager::OnEnable() {
    Zelk_Events::Event_OnZelkUISpawned(this);
    Zelk_InputManager::OnOptions.Add(this, &Zelk_UIManager::Zelk_InputManager_OnOptions);
}

void Zelk_UIManager::OnDisable() {
    Zelk_Events::Event_OnZelkUIDestroyed(this);
    Zelk_InputManager::OnOptions.RemoveAll(this);
}

void Zelk_UIManager::Zelk_InputManager_OnOptions() {
    if (!settings)
        return;
    settings->SetActive(!settings->ActiveSelf());
    // Closing the options takes the customization panel along; opening them leaves that panel as
    // it is.
    if (!settings->ActiveSelf())
        Show(customization, false);
}

void Zelk_UIManager::OnLateFrame() {
    carController = ZelkSceneManager().activePlayerVehicle;
    ShowPanels();
    // The helpers below use carController without a check, so they must stay after this return.
    if (!carController)
        return;
    if (speedometer.needle)
        speedometer.Operate(carController->engineRPM);
    ShowLamps();
    ShowAddons();
    ShowReadouts();
    ShowGearControls();
}

void Zelk_UIManager::ShowPanels() {
    const bool onScreenControl = ZelkSettings() && ZelkSettings()->mobileControllerEnabled;
    if (ZelkSceneManager().disableUIWhenNoPlayerVehicle) {
        // While on-screen control is off, the mobile controls are left untouched here; the
        // dashboard follows the vehicle either way.
        if (onScreenControl)
            Show(mobileControllers, carController);
        Show(dashboard, carController);
    }
    if (rebindInputsButton)
        rebindInputsButton->interactable = !onScreenControl;
}

void Zelk_UIManager::ShowLamps() {
    // These lamps show an aid at work (ESPEngaged), not whether it is switched on, which is what
    // the dashboard buttons mark.
    if (const Zelk_Stability* stability = carController->Stability()) {
        SetLamp(ESP, stability->ESPEngaged);
        SetLamp(ABS, stability->ABSEngaged);
        SetLamp(TCS, stability->TCSEngaged);
    }
    if (const Zelk_Lights* lights = carController->Lights()) {
        SetLamp(headlights, lights->lowBeamHeadlights);
        SetLamp(left, lights->indicatorsLeft);
        SetLamp(right, lights->indicatorsRight);
    }
}

void Zelk_UIManager::ShowAddons() {
    Zelk_OtherAddons* addons = carController->OtherAddonsManager();
    // A missing part empties its bar, so the level of a previous vehicle does not linger.
    if (NOS)
        NOS->SetFill(addons && addons->Nos() ? addons->Nos()->amount : 0);
    if (gas)
        gas->SetFill(addons && addons->FuelTank() ? addons->FuelTank()->fuelTankFillAmount : 0);
    if (const IZelk_Recorder* recorder = addons ? addons->Recorder() : nullptr) {
        Show(recording, recorder->IsRecording());
        Show(replaying, recorder->IsPlaying());
    }
}

void Zelk_UIManager::ShowReadouts() {
    const bool miles = ZelkSettings() && ZelkSettings()->useMPH;
    // The speed is in km/h before the conversion: 100 reads "100" with KMH, or "62" with MPH.
    SetText(speedText, ToText(carController->absoluteSpeed() * (miles ? MilesPerKilometre : 1), "F0"));
    SetText(speedUnitText, miles ? "MPH" : "KMH");
    SetText(RPMText, ToText(carController->engineRPM, "F0"));
    SetText(gearText, GearName(*carController));
}

void Zelk_UIManager::ShowGearControls() {
    using enum Zelk_Gearbox::TransmissionType;
    // A vehicle without a gearbox hides all three controls. Otherwise the shift buttons and the
    // DNRP lever exclude each other, and plain automatic shows neither.
    const Zelk_Gearbox* gearbox = carController->Gearbox();
    Show(gearUp, gearbox && gearbox->transmissionType == Manual);
    Show(gearDown, gearbox && gearbox->transmissionType == Manual);
    Show(dnrp, gearbox && gearbox->transmissionType == Automatic_DNRP);
}
