/*
 * Keeps one set of clocks that State hands out for writing and the other functions read. While
 * `inStep` is set, Delta and Now answer with the physics step and clock instead of the frame's.
 */
#include "engine/core/Time.h"

#include "engine/math/Scalar.h"

#include <chrono>

namespace engine::Time {
namespace {

Clocks clocks;
const auto processStart = std::chrono::steady_clock::now();

}  // namespace

Clocks& State() {
    return clocks;
}

float Delta() {
    return clocks.inStep ? clocks.step : clocks.delta;
}
float UnscaledDelta() {
    return clocks.unscaledDelta;
}
float Now() {
    return static_cast<float>(clocks.inStep ? clocks.physics : clocks.now);
}
float UnscaledNow() {
    return static_cast<float>(clocks.unscaled);
}
float SinceSceneLoad() {
    return static_cast<float>(clocks.now - clocks.sceneStart);
}
int FrameCount() {
    return clocks.frame;
}

float Real() {
    if (clocks.fixedFrames)
        return UnscaledNow();
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - processStart).count();
}

float Scale() {
    return clocks.scale;
}
void SetScale(float scale) {
    clocks.scale = Min(Max(scale, 0), 100);
}
float PhysicsStep() {
    return clocks.step;
}
void SetPhysicsStep(float seconds) {
    // The floor keeps StepFraction from dividing by zero.
    clocks.step = Max(seconds, 1e-3f);
}
float StepFraction() {
    // Subtracts as doubles, so precision lasts in long runs. With now 1.03, physics 1.02 and step
    // 0.02 the result is 0.5.
    return Clamp01(static_cast<float>(clocks.now - clocks.physics) / clocks.step);
}

}  // namespace engine::Time
