#pragma once

#include "engine/scene/Object.h"

#include <functional>
#include <memory>

namespace engine {

/// A handle to values that change over time, easing out to their end. A tween starts by itself in the frame's animation
/// stage, reads its start value when its turn comes, and ends silently when its target dies. Joining tweens makes a
/// sequence:
///
///     _opening = Tween::TurnBy(front, {250, 0, 0}, 0.3f)
///                    .With(Tween::TurnBy(back, {-250, 0, 0}, 0.3f))
///                    .Then(Tween::MoveTo(lid, shelf, 1))
///                    .OnComplete([this] { Opened(); });
class Tween {
public:
    /// Takes the eased progress, 0..1.
    using Apply = std::function<void(float progress)>;

    /// No tween at all.
    Tween() = default;

    /// `begin` runs when the tween's turn comes, and answers what to do in each frame.
    static Tween Run(const Tracked& target, float seconds, std::function<Apply()> begin);

    /// From what `get` answers to `end`: a float, a vector, a rotation or a colour.
    template <class Get, class Set>
    static Tween To(const Tracked& target, Get get, Set set, std::invoke_result_t<Get> end, float seconds) {
        return Run(target, seconds, [=]() -> Apply {
            return [=, start = get()](float progress) { set(progress < 1 ? Lerp(start, end, progress) : end); };
        });
    }

    static Tween MoveTo(Object& object, Vec3 worldPosition, float seconds);
    /// By the shortest way.
    static Tween TurnTo(Object& object, Quat worldRotation, float seconds);
    /// About the object's own axes, by the whole angle even beyond 180 degrees.
    static Tween TurnBy(Object& object, Vec3 eulerDegrees, float seconds);
    /// Stops every tween and sequence that changes the target.
    static void StopAll(const Tracked& target);

    Tween SetDelay(float seconds) const;
    /// Goes on while game time stands still.
    Tween Unscaled() const;
    Tween OnComplete(std::function<void()> callback) const;

    // Both take the other tween over; its handle then stands for nothing.

    /// Plays `next` after all that came before.
    Tween Then(const Tween& next) const;
    /// Plays `other` alongside the tween that was added last.
    Tween With(const Tween& other) const;

    bool IsRunning() const;
    /// Leaves the values where they are, and does not complete.
    void Stop() const;

private:
    struct Timeline;

    std::shared_ptr<Timeline> _timeline;
};

}  // namespace engine
