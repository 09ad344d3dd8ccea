// What the input manager's buttons do to the car that the player drives.

#include "vehicle/aids/Zelk_Input.h"

#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_Events.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "vehicle/effects/Zelk_Lights.h"
#include "vehicle/trailer/Zelk_TrailerController.h"

using namespace engine;
using Buttons = Zelk_InputSource;

namespace {

// Null for a car without an add-ons manager as well as for one without a recorder; Listen() then
// drops the press.
IZelk_Recorder* RecorderOf(Zelk_CarController& car) {
    return car.OtherAddonsManager() ? car.OtherAddonsManager()->Recorder() : nullptr;
}

}  // namespace

// `target` may be a member function of the car controller or a free function that takes the car,
// as long as it returns a pointer. It is looked up at each press and not at subscription, so a
// part that is fitted later, or a change of control, counts without subscribing again.
template <class Target, class Action, class... Arguments>
void Zelk_Input::Listen(Event<Arguments...>& button, Target target, Action action) {
    // `target` and `action` are captured by copy because the press comes long after this call has
    // returned. `this` is captured as a bare pointer, so the listener must be removed while the
    // component still exists.
    const ListenerId listener = button.Add(this, [this, target, action](Arguments... arguments) {
        if (auto* part = Car().IsControllableByPlayer() ? std::invoke(target, Car()) : nullptr)
            action(*part, arguments...);
    });
    // OnDisable() removes only what is listed here. A listener added to a button without going
    // through this method would stay behind.
    _subscriptions.emplace_back(&button, listener);
}

void Zelk_Input::Inform(const std::string& text) const {
    // The setting silences the message only; the callers have the button's action done either way.
    if (ZelkSettings() && ZelkSettings()->useInputDebugger)
        Zelk_Events::Event_OnZelkUIInformer(text);
}

void Zelk_Input::ListenToEngineButtons() {
    Listen(Buttons::OnStartEngine, &Zelk_CarController::Engine, [this](Zelk_Engine& motor) {
        // The text is chosen before the engine is switched, since it names what is about to
        // happen.
        Inform(motor.engineRunning ? "Killing Engine" : "Starting Engine");
        if (motor.engineRunning)
            motor.StopEngine();
        else
            motor.StartEngine();
    });
    // Not a toggle: a press with the engine already off still calls StopEngine() and reports it.
    Listen(Buttons::OnStopEngine, &Zelk_CarController::Engine, [this](Zelk_Engine& motor) {
        motor.StopEngine();
        Inform("Stopped Engine");
    });
}

void Zelk_Input::ListenToAidButtons() {
    // `aid` says which flag of the stability part to flip, so one lambda serves all these buttons.
    // The inner lambda copies `aid` and `text`, which are gone once the outer call ends; the text
    // itself is a literal and stays valid.
    const auto toggles = [this](Event<>& button, bool Zelk_Stability::* aid, const char* text) {
        Listen(button, &Zelk_CarController::Stability, [this, aid, text](Zelk_Stability& stability) {
            stability.*aid = !(stability.*aid);
            Inform(text + ToText(stability.*aid));
        });
    };
    toggles(Buttons::OnSteeringHelper, &Zelk_Stability::steeringHelper, "Switched Steering Helper To ");
    toggles(Buttons::OnTractionHelper, &Zelk_Stability::tractionHelper, "Switched Traction Helper To ");
    toggles(Buttons::OnAngularDragHelper, &Zelk_Stability::angularDragHelper, "Switched Angular Drag Helper To ");
    toggles(Buttons::OnABS, &Zelk_Stability::ABS, "Switched ABS To ");
    toggles(Buttons::OnESP, &Zelk_Stability::ESP, "Switched ESP To ");
    toggles(Buttons::OnTCS, &Zelk_Stability::TCS, "Switched TCS To ");
}

void Zelk_Input::ListenToGearButtons() {
    // The gearbox ignores a press during a gear change; the press is still reported.
    Listen(Buttons::OnGearShiftedUp, &Zelk_CarController::Gearbox, [this](Zelk_Gearbox& gearbox) {
        gearbox.ShiftUp();
        Inform("Shifted Up");
    });
    Listen(Buttons::OnGearShiftedDown, &Zelk_CarController::Gearbox, [this](Zelk_Gearbox& gearbox) {
        gearbox.ShiftDown();
        Inform("Shifted Down");
    });
    Listen(Buttons::OnGearShiftedTo, &Zelk_CarController::Gearbox, [this](Zelk_Gearbox& gearbox, int gear) {
        gearbox.ShiftToGear(gear);
        Inform("Shifted To: " + ToText(gear));
    });
    Listen(Buttons::OnGearShiftedToN, &Zelk_CarController::Gearbox, [this](Zelk_Gearbox& gearbox) {
        gearbox.ShiftToN();
        // Asked after the call, so the message tells where the gearbox ended up and not what was
        // pressed.
        Inform(gearbox.IsIn(Zelk_Gearbox::GearState::Neutral) ? "Shifted To N" : "Shifted From N");
    });
    // `auto` takes whatever type the event carries, which must be assignable to the field it is
    // written to.
    Listen(Buttons::OnGearToggle, &Zelk_CarController::Gearbox, [this](Zelk_Gearbox& gearbox, auto type) {
        gearbox.transmissionType = type;
        Inform("Automatic Gearbox = " + ToText(type));
    });
    Listen(Buttons::OnAutomaticGear, &Zelk_CarController::Gearbox, [this](Zelk_Gearbox& gearbox, auto selector) {
        // Picking a selector position also changes the transmission type, whatever it was before.
        // Zelk_Input tests for `Automatic` alone, so from here on its automatic reverse and its
        // swap of the pedals no longer apply, until the type is set back.
        gearbox.transmissionType = Zelk_Gearbox::TransmissionType::Automatic_DNRP;
        gearbox.automaticGearSelector = selector;
        Inform("Automatic Gearbox = " + ToText(selector));
    });
}

void Zelk_Input::ListenToLightButtons() {
    const auto beam = [this](Event<>& button, bool Zelk_Lights::* on, const char* text) {
        Listen(button, &Zelk_CarController::Lights, [this, on, text](Zelk_Lights& lights) {
            lights.*on = !(lights.*on);
            Inform(text + ToText(lights.*on));
        });
    };
    const auto indicator = [this](Event<>& button, bool Zelk_Lights::* on, const char* text) {
        Listen(button, &Zelk_CarController::Lights, [this, on, text](Zelk_Lights& lights) {
            // Must be read before the flags are cleared, or a second press could never switch the
            // indicator off. With the left one on, a press for the right clears all three and
            // lights the right; pressing right again leaves all of them off.
            const bool wasOn = lights.*on;
            lights.indicatorsLeft = lights.indicatorsRight = lights.indicatorsAll = false;
            lights.*on = !wasOn;
            Inform(text + ToText(lights.*on));
        });
    };
    beam(Buttons::OnPressedLowBeamLights, &Zelk_Lights::lowBeamHeadlights, "Switched Low Beam Lights To ");
    beam(Buttons::OnPressedHighBeamLights, &Zelk_Lights::highBeamHeadlights, "Switched High Beam Lights To ");
    indicator(Buttons::OnPressedLeftIndicatorLights, &Zelk_Lights::indicatorsLeft, "Switched Left Indicators To ");
    indicator(Buttons::OnPressedRightIndicatorLights, &Zelk_Lights::indicatorsRight, "Switched Right Indicators To ");
    indicator(Buttons::OnPressedIndicatorLights, &Zelk_Lights::indicatorsAll, "Switched All Indicators To ");
}

void Zelk_Input::ListenToAddonButtons() {
    // With no trailer held the target is null, and the press does nothing and reports nothing.
    Listen(Buttons::OnTrailerDetach, &Zelk_CarController::HeldTrailer, [this](Zelk_TrailerController& trailer) {
        trailer.DetachTrailer();
        Inform("Trailer Detached");
    });
    Listen(Buttons::OnRecord, RecorderOf, [this](IZelk_Recorder& recorder) {
        recorder.Record();
        // One button both starts and stops, so the state is asked for after the call to learn
        // which of the two happened.
        Inform(recorder.IsRecording() ? "Recording Started" : "Recording Stopped");
    });
    Listen(Buttons::OnReplay, RecorderOf, [this](IZelk_Recorder& recorder) {
        recorder.Play();
        Inform(recorder.IsPlaying() ? "Replaying Started" : "Replaying Stopped");
    });
}
