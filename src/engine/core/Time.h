#pragma once

/// The clocks, in seconds. They run on across scene loads.
namespace engine::Time {

/// The frame's duration in game time; inside a physics step or its callbacks, the step's.
float Delta();
float UnscaledDelta();
/// Game time, which follows the scale.
float Now();
float UnscaledNow();
/// Wall-clock time since the start. At a fixed frame time it is the unscaled time, so that a run can be repeated.
float Real();
float SinceSceneLoad();
int FrameCount();

/// At 0 frames go on, while physics and scaled waits stop.
float Scale();
void SetScale(float scale);
float PhysicsStep();
void SetPhysicsStep(float seconds);
/// How far the frame is past the last physics step, in 0..1 of a step.
float StepFraction();

/// The clocks themselves. Only the frame loop moves them.
struct Clocks {
    double now = 0;
    double unscaled = 0;
    double physics = 0;
    double sceneStart = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float step = 0.02f;
    int frame = 0;
    bool inStep = false;
    bool fixedFrames = false;
};
Clocks& State();

}  // namespace engine::Time
