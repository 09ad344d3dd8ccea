#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A value over time, smooth between its keys and constant outside them: `Curve{{0, 1}, {150, 0.15f}}`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;  ///< value per unit of time
        float outTangent = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    /// Straight lines between the keys, whose own tangents are ignored.
    static Curve Linear(std::initializer_list<Key> keys);

    /// Keys stay sorted; one with an equal time goes after the others.
    void AddKey(Key key);
    const std::vector<Key>& Keys() const { return _keys; }
    /// 0 when there are no keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

}  // namespace engine
