#pragma once

#include <cmath>
#include <limits>

namespace engine {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float KmhPerMps = 3.6f;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

/// Unlike std::clamp, allows `low` above `high`.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr int ClampInt(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
constexpr float Abs(float value) {
    return value < 0 ? -value : value;
}
/// The sign of 0 is +1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}
constexpr float MoveTowards(float value, float target, float maxStep) {
    return Abs(target - value) <= maxStep ? target : value + Sign(target - value) * maxStep;
}

/// Equal but for rounding.
bool Approximately(float a, float b);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// The shortest turn from one angle to the other, in -180..180 degrees.
float DeltaAngle(float from, float to);

// The conversions saturate and take NaN as 0.
int RoundToInt(float value);  ///< half to even
int FloorToInt(float value);
int CeilToInt(float value);
int TruncateToInt(float value);
int SaturatingAdd(int a, int b);

/// A critically damped approach that takes about `smoothTime` seconds. The caller keeps `velocity` between calls.
float SmoothDamp(float value, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
float SmoothDampAngle(float value, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = Infinity);

/// Smooth noise in 0..1 with features about one unit wide.
float Noise(float x, float y);

}  // namespace engine
