#include "engine/host/FramePacer.h"

#include <thread>

namespace engine {

float FramePacer::WaitForFrame(int framesPerSecond) {
    // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for.
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

void FramePacer::Restart() {
    _due = _lastFrame = Clock::now();
}

}  // namespace engine
