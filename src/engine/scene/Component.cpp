/*
 * Carries out a component's side of enabling, resting, destruction, routines and timed calls. What
 * touches the schedule goes to the World; the component keeps its own flags and, from first use,
 * one block holding its handles and cancel source. Routines and timed calls have separate lists in
 * that block, so stopping one kind leaves the other running.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace engine {

struct Component::Activities {
    std::vector<RoutineHandle> routines;
    std::vector<RoutineHandle> calls;
    CancelSource destruction;
};

namespace {

// Handles that have finished are dropped first, so a component that starts many short routines
// does not gather dead ones.
RoutineHandle StartAndKeep(Routine routine, Lifetime owner, std::vector<RoutineHandle>& handles) {
    std::erase_if(handles, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Kept before it starts: it may deactivate its own object at once.
    handles.push_back(routine.Handle());
    return std::move(routine).Start(owner);
}

void StopAll(std::vector<RoutineHandle>& handles) {
    for (const RoutineHandle& handle : handles)
        handle.Stop();
    handles.clear();
}

/// An interval of 0 calls once.
Routine CallOnTime(float firstAfter, float interval, std::function<void()> callback) {
    Wait wait = Seconds(firstAfter);
    do {
        co_await wait;
        Log::Guarded(callback);
        // Counted from the last deadline, so lateness does not add up, but never set in the past.
        // With an interval of 0.5, a deadline of 2.0 and the time now 3.2, the next is 3.2 rather
        // than 2.5: missed calls are not made up.
        wait.deadline = std::max(wait.deadline + interval, Time::State().now);
    } while (interval > 0);
}

}  // namespace

const std::string& Component::Name() const {
    return _owner->Name();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    World::Get().NoteEnabling();
    // Before the creation step only the flag is kept.
    if (_created)
        World::Get().Refresh(*this);
}

void Component::Rest() {
    _resting = true;
}

// Relists only if it was resting, so waking twice does no more than waking once.
void Component::Wake() {
    if (std::exchange(_resting, false))
        World::Get().Relist(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroying && _owner->ActiveInHierarchy();
}

void Component::Destroy(float delay) {
    World::Get().DestroyLater(*this, delay);
}
void Component::DestroyNow() {
    World::Get().Destroy(*this);
}

Component::Activities& Component::Running() {
    if (!_activities)
        _activities = std::make_shared<Activities>();
    return *_activities;
}

// Once destruction has begun, the token comes already cancelled, and no activities are made for
// it.
CancelToken Component::DestroyToken() {
    return _destroying ? CancelToken::AlreadyCancelled() : Running().destruction.Token();
}

void Component::CancelDestroyToken() {
    // Without activities no token was handed out, so there is nothing to cancel.
    if (_activities)
        _activities->destruction.Cancel();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner->ActiveInHierarchy()) {
        Log::Warning(Format("{0} cannot start a routine, because {1} is inactive.", ClassName(), _owner->Path()));
        return {};
    }
    return StartAndKeep(std::move(routine), Life(), Running().routines);
}

void Component::StopRoutines() {
    if (_activities)
        StopAll(_activities->routines);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> callback) {
    return CallEvery(seconds, 0, std::move(callback));
}

RoutineHandle Component::CallEvery(float firstAfter, float interval, std::function<void()> callback) {
    return StartAndKeep(CallOnTime(firstAfter, interval, std::move(callback)), Life(), Running().calls);
}

void Component::CancelCalls() {
    if (_activities)
        StopAll(_activities->calls);
}

bool Component::SetBoolField(std::string_view name, bool value) {
    bool found = false;
    _type->visitFields(*this, [&](std::string_view fieldName, Field field) {
        // The address is untyped, so the kind must be checked before the cast.
        if (fieldName == name && field.type.kind == FieldType::Kind::Bool) {
            *static_cast<bool*>(field.address) = value;
            found = true;
        }
    });
    return found;
}

}  // namespace engine
