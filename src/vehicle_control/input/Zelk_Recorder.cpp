/*
 * Records a drive one physics step at a time and replays it through the vehicle's own systems. One
 * mode value steers everything: recording appends a sample of inputs, pose and velocities on each
 * step, while playback runs as a routine that feeds those samples back. Both start by way of the
 * same toggle idea, where a second call ends what the first began. Stop is the common exit, and
 * hands control back to the player after a playback.
 */
#include "vehicle_control/input/Zelk_Recorder.h"

#include "engine/physics/Rigidbody.h"
#include "vehicle/aids/Zelk_Input.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/effects/Zelk_Lights.h"

using namespace engine;

void Zelk_Recorder::TakeAddonSlot(Zelk_OtherAddons& addons) {
    addons.SetRecorder(this);
}

void Zelk_Recorder::Record() {
    // Must be read before Stop, which resets the mode; otherwise a second call would start a new
    // recording instead of saving the current one.
    const bool wasRecording = IsRecording();
    Stop();
    if (wasRecording)
        return SaveRecord();
    mode = RecorderMode::Record;
    _recording = {};
}

void Zelk_Recorder::SaveRecord() {
    Zelk_Records* library = Zelk_Records::Instance();
    if (!library)
        return;
    // The number is the library's size before the clip is added, so with two clips present a car
    // called "Van" gives "2_Van".
    _recording.recordName = Format("{0}_{1}", library->records.size(), Car().Name());
    // The clip to replay and the library entry are separate copies, so the next recording changes
    // neither.
    recorded = std::make_shared<RecordedClip>(_recording);
    library->records.push_back(_recording);
    Log::Info("Record saved!");
}

void Zelk_Recorder::Play(const RecordedClip& clip) {
    recorded = std::make_shared<RecordedClip>(clip);
    Log::Info("Replaying record " + clip.recordName);
    Play();
}

void Zelk_Recorder::Play() {
    if (!recorded)
        return;
    if (IsPlaying())
        return Stop();
    mode = RecorderMode::Play;
    // Puts the vehicle at the recorded start, without which the same inputs would lead along a
    // different path. An empty clip leaves it where it is.
    if (!recorded->transforms.empty())
        Car().Owner().SetPose(recorded->transforms[0].position, recorded->transforms[0].rotation);
    // The routine holds its own share of the clip, which keeps it alive if another one is chosen
    // meanwhile.
    StartRoutine(Replay(recorded));
}

void Zelk_Recorder::Stop() {
    StopRoutines();
    // The overrides are released only after a playback, so stopping a recording or an idle
    // recorder leaves overrides set elsewhere untouched.
    if (std::exchange(mode, RecorderMode::Neutral) == RecorderMode::Play)
        OverrideVehicle(false);
}

void Zelk_Recorder::OnPhysicsStep() {
    if (IsRecording())
        RecordStep();
    else if (IsPlaying())
        OverrideVehicle(true);
}

// Appends to all three lists together, which keeps their indexes aligned for the replay. Without a
// gearbox, the gear state is stored as forward.
void Zelk_Recorder::RecordStep() {
    Zelk_CarController& car = Car();
    const Rigidbody& body = *car.Rigid();
    _recording.inputs.push_back({
        .throttleInput = car.throttleInput_V,
        .brakeInput = car.brakeInput_V,
        .steerInput = car.steerInput_V,
        .handbrakeInput = car.handbrakeInput_V,
        .clutchInput = car.clutchInput_V,
        .nosInput = car.nosInput_V,
        .direction = car.direction,
        .currentGear = car.currentGear,
        .gearState = car.Gearbox() ? car.Gearbox()->currentGearState.gearState : Zelk_Gearbox::GearState::InForwardGear,
        .NGear = car.NGearNow,
        .lowBeamHeadLightsOn = car.lowBeamLights,
        .highBeamHeadLightsOn = car.highBeamLights,
        .indicatorsLeft = car.indicatorsLeftLights,
        .indicatorsRight = car.indicatorsRightLights,
        .indicatorsAll = car.indicatorsAllLights,
    });
    _recording.transforms.push_back({body.Position(), body.Rotation()});
    _recording.rigids.push_back({body.Velocity(), body.AngularVelocity()});
}

// Only the first pose is applied: the vehicle follows the recording by its inputs and velocities.
Routine Zelk_Recorder::Replay(std::shared_ptr<const RecordedClip> clip) {
    // The shorter list sets the length: 300 inputs with 298 velocities play 298 steps.
    for (std::size_t step = 0; step < std::min(clip->inputs.size(), clip->rigids.size()); ++step) {
        OverrideVehicle(true);
        ApplyInput(clip->inputs[step]);
        Car().Rigid()->SetVelocity(clip->rigids[step].velocity);
        Car().Rigid()->SetAngularVelocity(clip->rigids[step].angularVelocity);
        // One sample is used per physics step, the same pace at which they were taken.
        co_await NextPhysicsStep();
    }
    // Reaching the end takes the same exit as a manual stop, so the player gets control back.
    Stop();
}

void Zelk_Recorder::ApplyInput(const RecordedClip::VehicleInput& input) {
    if (Zelk_Input* driver = Car().Inputs()) {
        driver->OverrideInputs(
            std::make_shared<Zelk_Inputs>(Zelk_Inputs{input.throttleInput, input.brakeInput, input.steerInput,
                                                      input.handbrakeInput, input.clutchInput, input.nosInput}));
    }
    if (Zelk_Gearbox* gearbox = Car().Gearbox())
        gearbox->OverrideGear(input.currentGear, input.gearInput, input.gearState);
    if (Zelk_Lights* lights = Car().Lights()) {
        lights->lowBeamHeadlights = input.lowBeamHeadLightsOn;
        lights->highBeamHeadlights = input.highBeamHeadLightsOn;
        lights->indicatorsLeft = input.indicatorsLeft;
        lights->indicatorsRight = input.indicatorsRight;
        lights->indicatorsAll = input.indicatorsAll;
    }
}

// Takes or releases the driver inputs and the gearbox together, skipping whichever the vehicle
// lacks.
void Zelk_Recorder::OverrideVehicle(bool state) {
    if (Zelk_Input* driver = Car().Inputs())
        driver->overridePlayerInputs = driver->overrideExternalInputs = state;
    if (Zelk_Gearbox* gearbox = Car().Gearbox())
        gearbox->overrideGear = state;
}
