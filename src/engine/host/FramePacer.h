#pragma once

#include <chrono>

namespace engine {

/// Holds frames to a rate by sleeping, and measures them.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the seconds since the last one began.
    float WaitForFrame(int framesPerSecond);
    /// Forgets the time that has gone by, as after a pause.
    void Restart();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

}  // namespace engine
