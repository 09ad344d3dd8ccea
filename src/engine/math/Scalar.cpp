/*
 * Holds the scalar helpers that need more than a line: wrapping, conversion to int, damping and
 * noise. Repeat carries DeltaAngle, which in turn lets SmoothDampAngle reuse SmoothDamp. Nothing
 * is remembered here between calls; the damping state is the caller's velocity.
 */
#include "engine/math/Scalar.h"

#include <stb/stb_perlin.h>

#include <algorithm>

namespace engine {

bool Approximately(float a, float b) {
    // The tolerance grows with the values, about 0.001 at 1000.
    return Abs(a - b) <= Max(1e-6f * Max(Abs(a), Abs(b)), std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
    // Flooring wraps negatives upwards: -30 with length 360 gives 330. The clamp catches results
    // that rounding pushes just outside.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

namespace {

int Saturate(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN must be caught first, as clamping lets it through and casting it is undefined. A double
    // holds both int limits exactly, which a float does not.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(float value) {
    return Saturate(std::floor(value));
}
int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}
int TruncateToInt(float value) {
    return Saturate(value);
}
int SaturatingAdd(int a, int b) {
    return Saturate(static_cast<double>(a) + b);
}

float SmoothDamp(float value, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = Max(smoothTime, 1e-4f);
    const float rate = 2 / smoothTime;
    // Capping the gap that the spring sees limits its speed; an infinite maxSpeed leaves the gap
    // as it is.
    const float reach = maxSpeed * smoothTime;
    const float offset = Clamp(value - target, -reach, reach);

    // The spring's decay over this step, as the common cubic fit of the exponential: what tuned figures assume.
    const float x = rate * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float drift = (velocity + rate * offset) * deltaTime;
    const float result = value - offset + (offset + drift) * decay;
    velocity = (velocity - rate * drift) * decay;

    // The product is negative when the step ends beyond the target; it then lands there at rest
    // instead of swinging back.
    const bool overshot = (target - value) * (target - result) < 0;
    if (overshot)
        velocity = 0;
    return overshot ? target : result;
}

float SmoothDampAngle(float value, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The result is not wrapped: going from 350 to 10 aims at 370.
    return SmoothDamp(value, value + DeltaAngle(value, target), velocity, smoothTime, deltaTime, maxSpeed);
}

float Noise(float x, float y) {
    return Clamp01(0.5f + 0.7f * stb_perlin_noise3(x, y, 0, 0, 0, 0));
}

}  // namespace engine
