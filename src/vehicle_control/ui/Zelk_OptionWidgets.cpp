/*
 * Links dropdowns to the options behind them: enabling a widget reads the current value and shows
 * it, and its setter writes the player's choice back. The gearbox widget also rereads when the
 * player's vehicle changes.
 */
#include "vehicle_control/ui/Zelk_OptionWidgets.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Quality.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_Events.h"
#include "vehicle/core/Zelk_SceneManager.h"

#include <algorithm>

using namespace engine;

namespace {

using enum Zelk_Gearbox::TransmissionType;
using Controller = Zelk_Settings::MobileController;

// The position here is the dropdown index, so the dropdown's entries must keep this order: Manual,
// for instance, is entry 2.
constexpr std::array Transmissions{Automatic, Automatic_DNRP, Manual};

}  // namespace

void Zelk_OptionWidget::ShowChoice(int index) const {
    // Set silently so that showing the current value does not count as a choice by the player.
    if (auto* dropdown = Owner().Get<ui::Dropdown>())
        dropdown->SetValueSilently(index);
}

void Zelk_UI_SetAudio::OnEnable() {
    ShowChoice(AudioListener::paused ? 1 : 0);
}
void Zelk_UI_SetAudio::SetAudio(const ui::Dropdown& dropdown) {
    AudioListener::paused = dropdown.Value() == 1;
}

void Zelk_UI_SetBehaviorType::OnEnable() {
    // Entry 0 is shown when there are no settings or the override is off.
    const Zelk_Settings* settings = ZelkSettings();
    ShowChoice(settings && settings->overrideBehavior ? settings->behaviorSelectedIndex : 0);
}

void Zelk_UI_SetBehaviorType::SetBehaviorType(int index) {
    Zelk::SetBehavior(index);
}

void Zelk_UI_SetGearbox::OnCreate() {
    Zelk_Events::OnVehicleChangedToVehicle.Add(this, &Zelk_UI_SetGearbox::OnEnable);
}

void Zelk_UI_SetGearbox::OnEnable() {
    currentCarController = ZelkSceneManager().activePlayerVehicle;
    if (const Zelk_Gearbox* gearbox = currentCarController ? currentCarController->Gearbox() : nullptr)
        ShowChoice(
            static_cast<int>(std::ranges::find(Transmissions, gearbox->transmissionType) - Transmissions.begin()));
}

void Zelk_UI_SetGearbox::GetGearbox(int index) {
    // Looked up anew, so the choice goes to the vehicle active now. An index outside 0 to 2
    // changes nothing.
    Zelk_CarController* car = ZelkSceneManager().activePlayerVehicle;
    if (car && car->Gearbox() && index >= 0 && index < std::ssize(Transmissions))
        car->Gearbox()->transmissionType = Transmissions[index];
}

void Zelk_UI_SetQuality::OnEnable() {
    ShowChoice(Quality::Level());
}
void Zelk_UI_SetQuality::SetQualityLevel(const ui::Dropdown& dropdown) {
    Quality::SetLevel(dropdown.Value());
}

void Zelk_UI_SetMobileController::OnEnable() {
    // The enum's value serves as the index, so the dropdown must list the controllers in enum
    // order.
    if (const Zelk_Settings* settings = ZelkSettings())
        ShowChoice(static_cast<int>(settings->mobileController));
}

void Zelk_UI_SetMobileController::SetMobileController(int index) {
    // The cast accepts any number, so the range is tested before the value is passed on.
    if (const auto kind = static_cast<Controller>(index);
        kind >= Controller::TouchScreen && kind <= Controller::Joystick)
        Zelk::SetMobileController(kind);
}
