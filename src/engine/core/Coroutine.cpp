#include "engine/core/Coroutine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <array>

namespace engine {
namespace {

/// Keeps a sum of frame times from missing a deadline by a rounding error.
constexpr double DeadlineSlack = 1e-5;

unsigned currentPass = 0;
/// Of the waiting, how many wait for each point of the frame.
std::array<unsigned, 3> waitingAt{};
/// What could have made a waiting one abandoned since the last pass that looked at them all.
std::uint64_t stopsSoFar = 0;
std::uint64_t stopsAtLastLook = 0;
std::uint64_t livesEndedAtLastLook = 0;
/// Coroutines that have ended since the waiting were last cleared of them.
unsigned endedSinceForgetting = 0;

/// Every coroutine that has ever waited and has not ended, oldest first.
std::vector<std::shared_ptr<Coroutine>>& Waiting() {
    static auto& waiting = *new std::vector<std::shared_ptr<Coroutine>>;
    return waiting;
}

void ForgetEnded() {
    if (std::exchange(endedSinceForgetting, 0) > 0)
        std::erase_if(Waiting(), std::mem_fn(&Coroutine::IsDone));
}

Coroutine::Status StatusAfter(const std::exception_ptr& failure) {
    try {
        if (failure)
            std::rethrow_exception(failure);
        return Coroutine::Status::Completed;
    } catch (const Cancelled&) {
        return Coroutine::Status::Cancelled;
    } catch (...) {
        return Coroutine::Status::Failed;
    }
}

}  // namespace

Coroutine::~Coroutine() {
    if (_status == Status::Failed && !_failureSeen)
        Log::Exception(_failure);
}

void Coroutine::Rethrow() {
    _failureSeen = true;
    if (_failure)
        std::rethrow_exception(_failure);
}

void Coroutine::Attach(std::coroutine_handle<> frame, Lifetime owner) {
    _frame = frame;
    _owner = owner;
}

void Coroutine::Stop() {
    _stopped = true;
    ++stopsSoFar;
}

void Coroutine::LeaveWait() {
    if (_wait)
        --waitingAt[static_cast<int>(_at)];
    _wait = nullptr;
}

void Coroutine::Resume() {
    if (IsAbandoned())
        return Drop();
    _suspended = false;
    LeaveWait();
    _awaited = nullptr;
    _frame.resume();
}

void Coroutine::SuspendOn(const Wait& wait) {
    LeaveWait();
    _wait = &wait;
    _at = wait.at;
    ++waitingAt[static_cast<int>(_at)];
    _clock = wait.clock;
    _deadline = wait.deadline;
    _earliestFrame = wait.earliestFrame;
    _hasToken = wait.token.CanBeCancelled();
    _hasCondition = static_cast<bool>(wait.condition);
    Enlist();
}

void Coroutine::SuspendOn(Coroutine& other) {
    _awaited = other.shared_from_this();
    other._waiters.push_back(weak_from_this());
    Enlist();
}

void Coroutine::Enlist() {
    _suspended = true;
    _suspendedInPass = currentPass;
    if (!std::exchange(_listed, true))
        Waiting().push_back(shared_from_this());
}

void Coroutine::Finish() {
    const auto self = shared_from_this();
    _frame = nullptr;
    _status = StatusAfter(_failure);
    ++endedSinceForgetting;
    for (const auto& entry : std::exchange(_waiters, {}))
        if (const auto waiter = entry.lock(); waiter && waiter->_awaited == self)
            waiter->Resume();
}

void Coroutine::Drop() {
    const auto self = shared_from_this();
    _suspended = false;
    LeaveWait();
    _awaited = nullptr;
    _frame.destroy();
    if (!_failure)
        _failure = std::make_exception_ptr(Cancelled());
    Finish();
}

bool Coroutine::IsDue(ResumeAt point, const Time::Clocks& clocks) const {
    if (!_wait || _at != point || _suspendedInPass == currentPass || clocks.frame < _earliestFrame)
        return false;
    if (_hasToken && _wait->token.IsCancelled())
        return true;
    if (_clock != Wait::Clock::None)
        return (_clock == Wait::Clock::Game ? clocks.now : clocks.unscaled) + DeadlineSlack >= _deadline;
    return !_hasCondition || _wait->condition();
}

void Coroutine::ResumeDue(ResumeAt point) {
    ++currentPass;
    // With none waiting for this point and none stopped or orphaned since the last look, no wait can be over.
    const bool nothingNew = stopsSoFar == stopsAtLastLook && Lifetime::EndedSoFar() == livesEndedAtLastLook;
    if (waitingAt[static_cast<int>(point)] == 0 && nothingNew)
        return ForgetEnded();
    stopsAtLastLook = stopsSoFar;
    livesEndedAtLastLook = Lifetime::EndedSoFar();
    const Time::Clocks& clocks = Time::State();
    for (std::size_t i = 0; i < Waiting().size(); ++i) {
        Coroutine& coroutine = *Waiting()[i];
        try {
            if (coroutine._suspended && (coroutine.IsAbandoned() || coroutine.IsDue(point, clocks)))
                coroutine.Resume();
        } catch (...) {
            // Only a wait's condition can throw here.
            coroutine.RecordFailure(std::current_exception());
            coroutine.Drop();
        }
    }
    ForgetEnded();
}

void Coroutine::DropAbandoned() {
    for (std::size_t i = 0; i < Waiting().size(); ++i)
        if (Coroutine& coroutine = *Waiting()[i]; coroutine._suspended && coroutine.IsAbandoned())
            coroutine.Drop();
    ForgetEnded();
}

void Coroutine::DropAll() {
    for (const auto& coroutine : Waiting())
        coroutine->Stop();
    DropAbandoned();
}

}  // namespace engine
