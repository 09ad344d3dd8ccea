/*
 * Each frame puts the arrow at the root, turns it a step toward the target and then moves it out
 * ahead of the root. The turn is worked out from the root's position, so the order of the two
 * moves matters.
 */
#include "driving_modes/missions/Pelto_ArrowIndicator.h"

using namespace engine;

namespace {

constexpr float TurnRate = 5;   ///< share of the remaining turn per second
constexpr float MostTilt = 20;  ///< degrees, with the tip down

/// Looks along the direction's heading, level.
Quat HeadingOf(Vec3 forward) {
    return LookRotation(forward, Axis::Up);
}

}  // namespace

void Pelto_ArrowIndicator::OnFrame() {
    if (!root)
        root = Owner().Root();
    if (!root) {
        Log::Error("Root couldn't found for this " + Name() + ", please select root of this arrow indicator item!");
        return;
    }
    Object& arrow = Owner();
    arrow.SetPosition(root->Position());
    // A frame of 0.02 s covers 0.1 of the remaining turn, so the arrow slows down as it nears its
    // aim.
    const float turn = TurnRate * Time::Delta();
    if (IsZero(target)) {
        arrow.SetLocalRotation(Slerp(arrow.LocalRotation(), {}, turn));
    } else {
        const Vec3 lead = HeadingOf(arrow.Forward()) * (offset + extraOffset);
        const Quat wanted = LookRotation(target + lead - arrow.Position(), Axis::Up);
        arrow.SetRotation(Slerp(arrow.Rotation(), wanted, turn));
        const float heading = arrow.WorldEuler().y;
        const float tilt = Angle(arrow.Rotation(), Euler(0, heading, 0));
        // Keeps the heading, drops any roll and scales the tilt down: 45 degrees off level become
        // 20 * 45 / 180 = 5.
        arrow.SetRotation(Euler(MostTilt * Min(tilt / 180, 1), heading, 0));
    }
    arrow.SetPosition(arrow.Position() + HeadingOf(root->Forward()) * (offset + extraOffset));
}
