/*
 * Gathers queued input changes into one snapshot for each frame. Loop's input stage runs Update,
 * which clears the last frame's edges and deltas, applies the queue and then raises Updated, so
 * listeners see a complete frame.
 */
#include "engine/input/Devices.h"

#include "engine/scene/Loop.h"

namespace engine {

void ButtonState::Set(bool down) {
    // Both edges are taken from the old `held`, so that is set last. Down and up within one frame
    // leave `pressed` and `released` both true.
    pressed |= down && !held;
    released |= held && !down;
    repeated |= down;
    held = down;
}

Devices& Devices::Get() {
    static Devices& devices = []() -> Devices& {
        Loop::Hook(Loop::Stage::Input, [] { Get().Update(); });
        Loop::Hook(Loop::Stage::Shutdown, [] { Get() = {}; });
        return *new Devices;
    }();
    return devices;
}

Event<>& Devices::Updated() {
    static Event<>& updated = *new Event<>;
    // Makes sure the hooks are set; without them a listener would wait for an event that nothing
    // raises.
    Get();
    return updated;
}

void Devices::Queue(std::function<void(Devices&)> change) {
    Get()._queued.push_back(std::move(change));
}

void Devices::Update() {
    ForgetLastFrame();
    // The queue is taken out first, so a change that queues another leaves it for the next frame
    // and does not disturb this loop.
    for (const auto& change : std::exchange(_queued, {}))
        change(*this);
    if (!pointers.empty())
        primaryPosition = pointers.front().position;
    Updated()();
}

void Devices::ForgetLastFrame() {
    for (ButtonState& key : keys)
        key.BeginFrame();
    for (ButtonState& button : mouseButtons)
        button.BeginFrame();
    for (auto& [name, control] : gamepad)
        control.button.BeginFrame();
    typedText.clear();
    mouseDelta = scroll = {};

    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.ended; });
    for (Pointer& pointer : pointers) {
        pointer.began = false;
        pointer.delta = {};
    }
}

Pointer* Devices::PointerOf(std::int64_t source) {
    const auto id = _pointerIds.find(source);
    // Each id in the map has its entry in `pointers`, as both are added together and the id is
    // erased first; the search relies on it.
    return id == _pointerIds.end() ? nullptr : &*std::ranges::find(pointers, id->second, &Pointer::id);
}

void Devices::BeginPointer(std::int64_t source, Vec2 position) {
    EndPointer(source);
    _pointerIds[source] = ++_lastPointerId;
    pointers.push_back({.id = _lastPointerId,
                        .isMouse = source == MouseSource,
                        .position = position,
                        .pressPosition = position,
                        .began = true});
}

void Devices::MovePointer(std::int64_t source, Vec2 position) {
    if (Pointer* pointer = PointerOf(source)) {
        pointer->delta += position - pointer->position;
        pointer->position = position;
    }
}

void Devices::EndPointer(std::int64_t source) {
    if (Pointer* pointer = PointerOf(source))
        pointer->ended = true;
    _pointerIds.erase(source);
}

void Devices::ReleaseAll() {
    for (ButtonState& key : keys)
        key.Set(false);
    for (ButtonState& button : mouseButtons)
        button.Set(false);
    gamepad.clear();
    for (Pointer& pointer : pointers) {
        // Worked out before `ended` is set: a pointer that had already lifted this frame counts as
        // ended, not canceled.
        pointer.canceled = !pointer.ended;
        pointer.ended = true;
    }
    _pointerIds.clear();
}

}  // namespace engine
