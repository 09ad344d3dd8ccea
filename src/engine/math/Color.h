/*
 * A colour as four floats with constexpr arithmetic, so that constants can be built at compile
 * time. The operators treat alpha like any other channel; Shaded and WithAlpha change brightness
 * or alpha alone.
 */
#pragma once

#include "engine/math/Scalar.h"

#include <cstdint>

namespace engine {

/// Unclamped, with the values that a colour picker shows (sRGB).
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Shifts bind tighter than &, so each byte is moved down and then masked: 0xFF8000 gives
        // 1, 128/255 and 0. Bits above the lowest 24 are ignored.
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// All three in 0..1.
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brighter or darker, with the same alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    // Alpha adds up too: two opaque colours sum to an alpha of 2.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Red * 0.5f has alpha 0.5, where Shaded(0.5f) leaves it at 1.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Compares the floats exactly, without tolerance.
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Black{0, 0, 0, 1};
// Its hidden colour is black, so halfway from Clear to White is a half-transparent gray.
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
}  // namespace Colors

}  // namespace engine
