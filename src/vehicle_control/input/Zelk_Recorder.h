#pragma once

#include "engine/scene/Resources.h"
#include "vehicle/core/Zelk_Component.h"
#include "vehicle/core/Zelk_ControlInterfaces.h"
#include "vehicle/drivetrain/Zelk_Gearbox.h"

/// A recorded drive. Its three lists have one entry for each physics step.
struct Zelk_RecordedClip {
    struct VehicleInput {
        float throttleInput = 0;
        float brakeInput = 0;
        float steerInput = 0;
        float handbrakeInput = 0;
        float clutchInput = 0;
        float nosInput = 0;
        int direction = 1;
        int currentGear = 0;
        float gearInput = 1;
        Zelk_Gearbox::GearState gearState = Zelk_Gearbox::GearState::InForwardGear;
        bool NGear = false;
        bool lowBeamHeadLightsOn = false;
        bool highBeamHeadLightsOn = false;
        bool indicatorsLeft = false;
        bool indicatorsRight = false;
        bool indicatorsAll = false;
    };

    using VehicleTransform = engine::Pose;

    struct VehicleVelocity {
        engine::Vec3 velocity;
        engine::Vec3 angularVelocity;
    };

    std::string recordName = "New Record";
    std::vector<VehicleInput> inputs;
    std::vector<VehicleTransform> transforms;
    std::vector<VehicleVelocity> rigids;
};

/// The clips of this run. They are never stored.
struct Zelk_Records : engine::Asset {
    std::vector<Zelk_RecordedClip> records;

    /// None when the resource is missing.
    static Zelk_Records* Instance() { return engine::Resources::Load<Zelk_Records>("Zelk_Records").get(); }
};

/// The add-on that records a drive, and plays it back by taking over the vehicle's inputs and velocities.
class Zelk_Recorder : public Zelk_Addon, public IZelk_Recorder {
public:
    static constexpr int ExecutionOrder = Zelk_Order::Recorder;

    enum class RecorderMode { Neutral, Play, Record };
    using RecordedClip = Zelk_RecordedClip;

    std::shared_ptr<const RecordedClip> recorded;  ///< last saved or chosen
    FIELDS(Zelk_Recorder, recorded)

    void Record() override;
    void Play() override;
    void Play(const RecordedClip& clip) override;
    void Stop() override;
    bool IsRecording() const override { return mode == RecorderMode::Record; }
    bool IsPlaying() const override { return mode == RecorderMode::Play; }
    void Reload() override { Stop(); }

private:
    void TakeAddonSlot(Zelk_OtherAddons& addons) override;
    void OnPhysicsStep() override;

    void RecordStep();
    void SaveRecord();
    engine::Routine Replay(std::shared_ptr<const RecordedClip> clip);
    void ApplyInput(const RecordedClip::VehicleInput& input);
    void OverrideVehicle(bool state);

    RecorderMode mode = RecorderMode::Neutral;
    RecordedClip _recording;
};
