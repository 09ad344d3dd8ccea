/*
 * Turns a click into one command picked by buttonType, and keeps a mark in step with the vehicle.
 * Commands go through the input manager, except the trailer release, which acts on the vehicle
 * itself. The button stores no state of its own: the mark is read afresh from the vehicle on
 * enabling, after a click and on a change of vehicle. It is not polled, so a state changed by
 * another route shows at the next of these moments or when CheckImage is called.
 */
#include "vehicle_control/ui/Zelk_UI_DashboardButton.h"

#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_Events.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/effects/Zelk_Lights.h"
#include "vehicle/trailer/Zelk_TrailerController.h"
#include "vehicle_control/input/Zelk_InputManager.h"

using namespace engine;
using Transmission = Zelk_Gearbox::TransmissionType;
using Selector = Zelk_Gearbox::SemiAutomaticDNRPGear;

namespace {

// Reads one bool member, named by a member pointer, from a part that may be absent. An absent part
// gives no value, which is different from false: false hides the mark, no value leaves it alone.
template <class Part>
std::optional<bool> SwitchOf(const Part* part, bool Part::* state) {
    return part ? std::optional(part->*state) : std::nullopt;
}

// The gearbox counterpart of SwitchOf: whether this transmission is the chosen one, or no value
// without a gearbox.
std::optional<bool> Has(const Zelk_Gearbox* gearbox, Transmission transmission) {
    return gearbox ? std::optional(gearbox->transmissionType == transmission) : std::nullopt;
}

}  // namespace

void Zelk_UI_DashboardButton::OnEnable() {
    CheckImage();
    Zelk_Events::OnVehicleChanged.Add(this, &Zelk_UI_DashboardButton::Zelk_SceneManager_OnVehicleChanged);
}

void Zelk_UI_DashboardButton::OnDisable() {
    Zelk_Events::OnVehicleChanged.RemoveAll(this);
}

void Zelk_UI_DashboardButton::OnPointerClick(const ui::PointerEvent&) {
    // The command goes first, so that the mark is read after it and not before.
    Act();
    CheckImage();
}

// Types that have no case here, such as Low, SH or TurnHelper, reach the default and do nothing.
void Zelk_UI_DashboardButton::Act() {
    using enum ButtonType;
    Zelk_InputManager& input = Zelk_InputManager::Instance();
    // clang-format off
    switch (buttonType) {
    case StartEngine:         return input.StartEngine();
    case StopEngine:          return input.StopEngine();
    case ABS:                 return input.ABS();
    case ESP:                 return input.ESP();
    case TCS:                 return input.TCS();
    case Headlights:          return input.LowBeamHeadlights();
    case LeftIndicator:       return input.IndicatorLeftlights();
    case RightIndicator:      return input.IndicatorRightlights();
    case HazardLights:        return input.Indicatorlights();
    case GearUp:              return input.GearShiftUp();
    case GearDown:            return input.GearShiftDown();
    case ChangeCamera:        return input.ChangeCamera();
    case SteeringHelper:      return input.SteeringHelper();
    case TractionHelper:      return input.TractionHelper();
    case AngularDragHelper:   return input.AngularDragHelper();
    // Both types send the same command, but IsOn knows just GearToggleAutomatic, so a GearToggle
    // button never changes its mark.
    case GearToggle:
    case GearToggleAutomatic: return input.ToggleGear(Transmission::Automatic);
    case GearToggleDNRP:      return input.ToggleGear(Transmission::Automatic_DNRP);
    case GearToggleManual:    return input.ToggleGear(Transmission::Manual);
    case AutomaticGear_D:     return input.AutomaticGear(Selector::D);
    case AutomaticGear_N:     return input.AutomaticGear(Selector::N);
    case AutomaticGear_R:     return input.AutomaticGear(Selector::R);
    case AutomaticGear_P:     return input.AutomaticGear(Selector::P);
    case Options:             return input.Options();
    case TrailAttachDetach:   return DetachTrailer();
    default:                  return;
    }
    // clang-format on
}

// Only a click lets the trailer go: showing the button, or a change of vehicle, must not drop it.
void Zelk_UI_DashboardButton::DetachTrailer() {
    Zelk_CarController* car = ZelkSceneManager().activePlayerVehicle;
    // Having no vehicle and having nothing in tow are both ordinary states, and the click is then
    // ignored.
    if (car && car->HeldTrailer())
        car->HeldTrailer()->DetachTrailer();
}

void Zelk_UI_DashboardButton::CheckImage() {
    // Without a mark there is nothing to update, so the vehicle is not even looked up.
    Zelk_CarController* car = imageOn ? ZelkSceneManager().activePlayerVehicle.Get() : nullptr;
    // The condition tests whether there is an answer, and the dereference below gives the answer
    // itself. With ABS switched off the optional holds false: the branch is entered and hides the
    // mark. With no vehicle it is empty, and the mark stays as it was.
    if (const std::optional<bool> on = car ? IsOn(*car) : std::nullopt)
        imageOn->SetActive(*on);
}

// Maps a type to the state that its mark reflects. A new type with a state needs a case here as
// well as in Act; without one its mark stays as the scene set it, as happens for StartEngine or
// the indicators.
std::optional<bool> Zelk_UI_DashboardButton::IsOn(Zelk_CarController& car) const {
    using enum ButtonType;
    // clang-format off
    switch (buttonType) {
    // This is the switch of the aid, not ABSEngaged, which the UI manager's lamp reads, so mark
    // and lamp can differ.
    case ABS:                 return SwitchOf(car.Stability(), &Zelk_Stability::ABS);
    case ESP:                 return SwitchOf(car.Stability(), &Zelk_Stability::ESP);
    case TCS:                 return SwitchOf(car.Stability(), &Zelk_Stability::TCS);
    case SteeringHelper:      return SwitchOf(car.Stability(), &Zelk_Stability::steeringHelper);
    case TractionHelper:      return SwitchOf(car.Stability(), &Zelk_Stability::tractionHelper);
    case AngularDragHelper:   return SwitchOf(car.Stability(), &Zelk_Stability::angularDragHelper);
    case Headlights:          return SwitchOf(car.Lights(), &Zelk_Lights::lowBeamHeadlights);
    // These three compare the same field, so for one gearbox at most one of them is true.
    case GearToggleAutomatic: return Has(car.Gearbox(), Transmission::Automatic);
    case GearToggleDNRP:      return Has(car.Gearbox(), Transmission::Automatic_DNRP);
    case GearToggleManual:    return Has(car.Gearbox(), Transmission::Manual);
    default:                  return std::nullopt;
    }
    // clang-format on
}
