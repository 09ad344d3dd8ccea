/*
 * Describes everything that can be tuned for the vehicles as a whole: engine overrides, handling
 * presets, input, layers and lights, plus the templates, materials and sounds they share. One
 * preset is in force at a time, chosen by index and only while its override is on. The plain
 * values are named in FIELDS lists; the references to content are left out of them and are set by
 * code. Copying the struct copies these references, not what they point to.
 */
#pragma once

#include "engine/scene/Resources.h"
#include "vehicle/core/Zelk_LightSetupData.h"
#include "vehicle/drivetrain/Zelk_Differential.h"

namespace engine {
class AudioClip;
struct AudioMixerGroup;
struct Material;
struct PhysicsMaterial;
}  // namespace engine

/// The settings of the vehicle family. The running game reads and changes its own copy: see Zelk_RuntimeSettings.
struct Zelk_Settings : engine::Asset {
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Template = engine::Ref<engine::Object>;

    enum class MobileController { TouchScreen, Gyro, SteeringWheel, Joystick };

    /// A way of handling, which every vehicle takes on. A minimum and a maximum bound the vehicle's own figure.
    struct BehaviorType {
        std::string behaviorName = "New Behavior";
        // These switches belong to the preset, so a change of preset changes them all together.
        bool ABS = true;
        bool ESP = true;
        bool TCS = true;
        bool steeringHelper = true;
        bool tractionHelper = true;
        bool angularDragHelper = false;
        bool highSpeedWheelStabilizer = false;
        bool driftMode = false;
        bool driftAngleLimiter = false;
        float driftAngleLimit = 30;  ///< degrees
        float driftAngleCorrectionFactor = 3;
        /// By km/h. It multiplies the steering input, so a usable preset replaces these degrees with factors.
        engine::Curve steeringCurve{{0, 40}, {50, 20}, {100, 11}, {150, 6}, {200, 5}};
        float steeringSensitivity = 1;
        bool counterSteering = true;
        bool limitSteering = true;
        Zelk_Differential::DifferentialType differentialType = Zelk_Differential::DifferentialType::Open;
        // Take steering speed, bounded by 0.5 and 1: a vehicle's own 0.2 becomes 0.5, 0.7 stays,
        // and 1.4 becomes 1.
        float counterSteeringMinimum = 0.5f, counterSteeringMaximum = 1;
        float steeringSpeedMinimum = 0.5f, steeringSpeedMaximum = 1;
        float steeringHelperStrengthMinimum = 0.1f, steeringHelperStrengthMaximum = 1;
        float tractionHelperStrengthMinimum = 0.1f, tractionHelperStrengthMaximum = 1;
        // A single figure, unlike the angular drag helper's strength below, which has a range.
        float angularDrag = 0.1f;
        float angularDragHelperMinimum = 0.1f, angularDragHelperMaximum = 1;
        // Only a lower bound: a stiffer vehicle keeps its own figure.
        float antiRollMinimum = 500;
        float gearShiftingThreshold = 0.8f;
        float gearShiftingDelayMinimum = 0.15f, gearShiftingDelayMaximum = 0.5f;  ///< seconds

        // The tyres' curves, front (_F) and rear (_R).
        float forwardExtremumSlip_F = 0.4f, forwardExtremumValue_F = 1;
        // Each curve is two points of slip and grip. Forward at the front, grip peaks at 1 for a
        // slip of 0.4 and is down to 0.5 at a slip of 0.8.
        float forwardAsymptoteSlip_F = 0.8f, forwardAsymptoteValue_F = 0.5f;
        float forwardExtremumSlip_R = 0.4f, forwardExtremumValue_R = 0.95f;
        float forwardAsymptoteSlip_R = 0.75f, forwardAsymptoteValue_R = 0.5f;
        float sidewaysExtremumSlip_F = 0.4f, sidewaysExtremumValue_F = 1;
        float sidewaysAsymptoteSlip_F = 0.5f, sidewaysAsymptoteValue_F = 0.75f;
        // The rear's sideways peak is higher than the front's, 1.05 against 1, and so is its later
        // level, 0.8 against 0.75.
        float sidewaysExtremumSlip_R = 0.4f, sidewaysExtremumValue_R = 1.05f;
        float sidewaysAsymptoteSlip_R = 0.5f, sidewaysAsymptoteValue_R = 0.8f;
        // This list names every field of the preset; a new field has to be added here as well.
        FIELDS(BehaviorType, behaviorName, ABS, ESP, TCS, steeringHelper, tractionHelper, angularDragHelper,
               highSpeedWheelStabilizer, driftMode, driftAngleLimiter, driftAngleLimit, driftAngleCorrectionFactor,
               steeringCurve, steeringSensitivity, counterSteering, limitSteering, differentialType,
               counterSteeringMinimum, counterSteeringMaximum, steeringSpeedMinimum, steeringSpeedMaximum,
               steeringHelperStrengthMinimum, steeringHelperStrengthMaximum, tractionHelperStrengthMinimum,
               tractionHelperStrengthMaximum, angularDrag, angularDragHelperMinimum, angularDragHelperMaximum,
               antiRollMinimum, gearShiftingThreshold, gearShiftingDelayMinimum, gearShiftingDelayMaximum,
               forwardExtremumSlip_F, forwardExtremumValue_F, forwardAsymptoteSlip_F, forwardAsymptoteValue_F,
               forwardExtremumSlip_R, forwardExtremumValue_R, forwardAsymptoteSlip_R, forwardAsymptoteValue_R,
               sidewaysExtremumSlip_F, sidewaysExtremumValue_F, sidewaysAsymptoteSlip_F, sidewaysAsymptoteValue_F,
               sidewaysExtremumSlip_R, sidewaysExtremumValue_R, sidewaysAsymptoteSlip_R, sidewaysAsymptoteValue_R)
    };

    // Permission only: the scene manager still tests that a worker finishes a job before it
    // reports support.
    bool multithreading = true;  ///< skid marks and damage may use the workers
    // While this is off, maxFPS is ignored and the engine's frame rate target stays as it was.
    bool overrideFPS = true;
    int maxFPS = 120;
    bool overrideFixedTimeStep = true;
    // 0.02 makes 50 physics steps a second. Applied when the scene manager is created, so a later
    // change here has no effect on a running scene.
    float fixedTimeStep = 0.02f;   ///< seconds
    // 6 radians a second is a little under one full turn.
    float maxAngularVelocity = 6;  ///< radians a second, for a new vehicle
    bool autoReset = true;         ///< a new vehicle rights itself
    bool useFixedWheelColliders = true;

    bool overrideBehavior = true;
    // Counts from 0 into behaviorTypes. While that list is empty, no index selects a preset, even
    // with the override on.
    int behaviorSelectedIndex = 0;
    std::vector<BehaviorType> behaviorTypes;

    bool useTelemetry = false;
    bool useInputDebugger = false;
    bool useMPH = false;
    // One switch for both directions: rebinds are loaded when the scene manager is created and
    // saved when it is disabled.
    bool autoSaveLoadInputRebind = true;
    MobileController mobileController = MobileController::TouchScreen;
    bool mobileControllerEnabled = false;
    float gyroSensitivity = 2.5f;

    bool setLayers = true;  ///< a new vehicle goes on ZelkLayer
    std::string ZelkLayer = "Zelk_Vehicle";
    std::string ZelkWheelColliderLayer = "Zelk_WheelCollider";
    std::string ZelkDetachablePartLayer = "Zelk_DetachablePart";
    std::string ZelkPropLayer = "Zelk_Prop";
    std::string ZelkObstacleLayer = "Zelk_Obstacle";

    // Vertex lights are computed per vertex, which is cheaper but coarser than per pixel. By
    // default only the head lights avoid it.
    bool useHeadLightsAsVertexLights = false;
    bool useBrakeLightsAsVertexLights = true;
    bool useReverseLightsAsVertexLights = true;
    bool useIndicatorLightsAsVertexLights = true;
    bool useOtherLightsAsVertexLights = true;
    Zelk_LightSetupData lightsSetupData;
    // Names the plain values above. The templates, materials and clips below are not in it, so new
    // ones need code that sets them.
    FIELDS(Zelk_Settings, multithreading, overrideFPS, maxFPS, overrideFixedTimeStep, fixedTimeStep, maxAngularVelocity,
           autoReset, useFixedWheelColliders, overrideBehavior, behaviorSelectedIndex, behaviorTypes, useTelemetry,
           useInputDebugger, useMPH, autoSaveLoadInputRebind, mobileController, mobileControllerEnabled,
           gyroSensitivity, setLayers, ZelkLayer, ZelkWheelColliderLayer, ZelkDetachablePartLayer, ZelkPropLayer,
           ZelkObstacleLayer, useHeadLightsAsVertexLights, useBrakeLightsAsVertexLights, useReverseLightsAsVertexLights,
           useIndicatorLightsAsVertexLights, useOtherLightsAsVertexLights, lightsSetupData)

    // What content makes by code.
    Template ZelkMainCamera, ZelkHoodCamera, ZelkWheelCamera, ZelkCinematicCamera, ZelkFixedCamera;
    // The telemetry is instantiated at the world origin, and only if useTelemetry is on and this
    // template is set.
    Template ZelkCanvas, ZelkTelemetry;
    Template lightBox, flarePrefab;
    Template contactParticles, scratchParticles, wheelSparkleParticles, exhaustGas, wheelBlur;
    engine::Ref<Zelk_SkidmarksManager> skidmarksManager;
    // The running game's copy shares these objects with the stored asset. Changing a material
    // through the copy changes it for both, and dropping the copy does not undo that; assigning
    // another material affects the copy alone.
    std::shared_ptr<engine::Material> defaultDecalMaterial, defaultNeonMaterial;
    std::shared_ptr<engine::PhysicsMaterial> vehicleColliderMaterial;

    std::shared_ptr<engine::AudioMixerGroup> audioMixer;
    Clip engineLowClipOn, engineLowClipOff, engineMedClipOn, engineMedClipOff, engineHighClipOn, engineHighClipOff;
    Clip engineIdleClipOn, engineIdleClipOff, engineStartClip, reversingClip, NOSClip, turboClip;
    Clip windClip, brakeClip, wheelDeflateClip, wheelInflateClip, wheelFlatClip, indicatorClip, bumpClip;
    // Each copy of the settings has its own lists, so adding or removing entries stays local,
    // though the clips themselves are shared. A list may be empty, so check before picking from
    // it.
    std::vector<Clip> gearClips, crashClips, blowoutClip, exhaustFlameClips;

    /// The stored asset; none when it is missing.
    static Zelk_Settings* Instance();
    /// None while `overrideBehavior` is off, and when the index names no preset.
    const BehaviorType* SelectedBehaviorType() const;
};
