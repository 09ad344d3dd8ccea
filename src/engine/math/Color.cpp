/*
 * Turns HSV into RGB with one wave shape, shifted for each channel.
 */
#include "engine/math/Color.h"

namespace engine {

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float shift) {
        // At hue 0 red gives |0 - 3| - 1 = 2, clamped to 1, while green gives |4 - 3| - 1 = 0.
        const float pure = Clamp01(Abs(Repeat(hue * 6 + shift, 6) - 3) - 1);
        return value * Lerp(1, pure, saturation);
    };
    return {channel(0), channel(4), channel(2)};
}

}  // namespace engine
