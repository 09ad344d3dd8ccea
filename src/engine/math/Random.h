#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace engine {

/// The same seed gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}
    /// The game's shared source, seeded at start. Content uses its own, so that it always looks the same.
    static Random& Global();

    float Value();  ///< 0..1
    float Range(float low, float high) { return LerpUnclamped(low, high, Value()); }
    /// Excludes `high`. An empty range gives `low`.
    int Int(int low, int high);
    Vec3 InsideUnitSphere();

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

}  // namespace engine
