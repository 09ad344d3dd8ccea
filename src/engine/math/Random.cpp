/*
 * Draws everything from one 64-bit counter through Next, so results depend on the seed and on the
 * number and order of earlier calls.
 */
#include "engine/math/Random.h"

namespace engine {

Random& Random::Global() {
    static Random global(1);
    return global;
}

// SplitMix64. The standard library's distributions differ between implementations.
std::uint32_t Random::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return (bits ^ bits >> 31) >> 32;
}

float Random::Value() {
    // 24 bits fit a float exactly, so the largest result is still below 1.
    return static_cast<float>(Next() >> 8) / (1 << 24);
}

int Random::Int(int low, int high) {
    if (high <= low)
        return low;
    // Subtracting in 64 bits keeps the widest int range from overflowing. For Int(10, 20), a draw
    // of 2^31 is half the range and gives 10 + 5 = 15.
    const std::uint64_t span = static_cast<std::int64_t>(high) - low;
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * span >> 32));
}

Vec3 Random::InsideUnitSphere() {
    // Points in the cube's corners are drawn again, which keeps the density even; the number of
    // draws therefore varies.
    for (;;) {
        const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (SquaredLength(point) <= 1)
            return point;
    }
}

}  // namespace engine
