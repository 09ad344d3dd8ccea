/*
 * Keeps keys sorted by time and blends between the two around the requested time, using their
 * values and tangents.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys)
        AddKey(key);
}

Curve Curve::Linear(std::initializer_list<Key> keys) {
    Curve curve(keys);
    for (std::size_t i = 1; i < curve._keys.size(); ++i) {
        Key& left = curve._keys[i - 1];
        Key& right = curve._keys[i];
        const float span = right.time - left.time;
        // Works on the sorted keys. Two keys at the same time get slope 0 instead of a division by
        // zero.
        left.outTangent = right.inTangent = span > 0 ? (right.value - left.value) / span : 0;
    }
    return curve;
}

void Curve::AddKey(Key key) {
    _keys.insert(std::ranges::upper_bound(_keys, key.time, {}, &Key::time), key);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // The first key strictly later than the time, so the span below is above 0, and among keys of
    // equal time the last one counts.
    const auto right = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (right == _keys.begin())
        return right->value;
    const auto left = right - 1;
    if (right == _keys.end())
        return left->value;

    // A cubic Hermite segment.
    const float span = right->time - left->time;
    const float t = (time - left->time) / span;
    const float rest = 1 - t;
    // From (0, 0) to (10, 10) at time 2.5, blend is 0.15625 and gives 1.5625 with flat tangents.
    // Tangents of 1 add a bulge of 0.9375, which makes 2.5, a straight line.
    const float blend = t * t * (3 - 2 * t);
    const float bulge = span * t * rest * (rest * left->outTangent - t * right->inTangent);
    return left->value + (right->value - left->value) * blend + bulge;
}

}  // namespace engine
