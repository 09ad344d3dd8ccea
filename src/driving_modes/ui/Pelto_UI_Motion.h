#pragma once

#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

/// The one motion of the menu effects: a value covers a share of the way left to its target in each frame, by
/// unscaled time, so that it also runs while the game is paused.
namespace Pelto_UI_Motion {

inline constexpr float Rate = 5;        ///< for scales and opacities
inline constexpr float ColorRate = 25;  ///< for hover colours

inline float Share(float rate) {
    return engine::Clamp(engine::Time::UnscaledDelta() * rate, 0, 1);
}

template <class T>
T Approach(T value, T target, float rate = Rate) {
    return value + (target - value) * Share(rate);
}

/// The change timer of the two pop effects. A change sets it to 1, and it runs out in a third of an unscaled second.
struct ChangePulse {
    enum class Step { StartPop, Wait, Settle };

    float timer = 0;
    bool interacting = false;  ///< a pop is running

    void Reset() { *this = {}; }
    /// What this frame calls for.
    Step Next(bool changed) {
        constexpr float Fade = 3;  // per unscaled second
        if (changed)
            timer = 1;
        if (timer > 0) {
            timer -= Fade * engine::Time::UnscaledDelta();
            return interacting ? Step::Wait : Step::StartPop;
        }
        Reset();
        return Step::Settle;
    }
};

inline engine::Color Approach(engine::Color value, engine::Color target, float rate) {
    return value + (target + value * -1.f) * Share(rate);
}

}  // namespace Pelto_UI_Motion
