/*
 * Replaces the global operator new with one that counts, then checks that a scene which has
 * settled down runs twenty frames without a single counted allocation.
 */
#include "support/EngineTest.h"

#include <cstdlib>

using namespace engine;

namespace {

// Counted per thread, so work on other threads cannot disturb the result.
thread_local int allocations = 0;

class Busy : public Component {
    void OnStart() override {
        StartRoutine(Idle());
        CallEvery(0, 0.05f, [] {});
        _ticked.Add(this, [] {});
    }
    void OnPhysicsStep() override { Scene::Find<Busy>(); }
    void OnFrame() override { _ticked(); }

    Routine Idle() {
        for (;;)
            co_await NextFrame();
    }

    Event<> _ticked;
};

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

TEST_F(EngineTest, AFrameInWhichNothingChangesAllocatesNothing) {
    LoadScene("Busy", [] { Object::Create("Busy").Add<Busy>(); });
    RunFrames(2);
    // The exchange proves that the counter sees the engine's allocations, since loading must have
    // made some, and sets it back to zero for the measured frames.
    ASSERT_GT(std::exchange(allocations, 0), 0);
    RunFrames(20);
    EXPECT_EQ(allocations, 0);
}
