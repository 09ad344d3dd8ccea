/*
 * Sends each frame's pointers to listener components. A press captures the nearest press and drag
 * listeners under it, and the pointer's later events go to that capture, kept by pointer id until
 * the release, wherever the pointer moves. Deliver runs Begin, Follow and Release in this order,
 * so a tap that starts and ends within one frame still gets its down, up and click. The mouse's
 * hover is kept apart from the captures, because it exists without a press.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Application.h"
#include "engine/ui/Control.h"
#include "engine/ui/Inspect.h"

namespace engine::ui {
namespace {

/// How far a pointer moves on a control before a list behind it takes over, in screen heights.
constexpr float DragThreshold = 0.018f;

template <class Listener>
std::vector<Ref<Listener>> ListenersOn(const Object& object) {
    std::vector<Ref<Listener>> listeners;
    for (Component* component : object.Components()) {
        if (auto* listener = dynamic_cast<Listener*>(component); listener && component->Enabled())
            listeners.emplace_back(listener);
    }
    return listeners;
}

// A callback may destroy a listener later in the list, so each Ref is checked just before its
// call.
template <class Listener, class Method, class Argument>
void Tell(const std::vector<Ref<Listener>>& listeners, Method method, const Argument& argument) {
    for (const Ref<Listener>& listener : listeners) {
        if (listener)
            Log::Guarded([&] { (listener.Get()->*method)(argument); });
    }
}

template <class T>
std::vector<T> Without(std::vector<T> items, const std::vector<T>& others) {
    std::erase_if(items, [&](const T& item) {
        return std::ranges::any_of(others, [&](const T& other) { return other.Get() == item.Get(); });
    });
    return items;
}

bool IsShown(const Object* object) {
    return object && object->ActiveInHierarchy();
}

PointerEvent EventOf(const Pointer& pointer) {
    return {pointer.id, pointer.position, pointer.delta, pointer.pressPosition};
}

}  // namespace

void PointerRouter::Deliver() {
    bool mouseReleased = false;
    for (const Pointer& pointer : Pointers::All()) {
        Capture& capture = _captures[pointer.id];
        if (pointer.began)
            Begin(capture, pointer);
        Follow(capture, pointer);
        if (pointer.ended) {
            Release(capture, pointer);
            _captures.erase(pointer.id);
            mouseReleased |= pointer.isMouse;
        }
    }
    // Comes last, so that the mouse's hover reflects what the release callbacks have shown or
    // hidden.
    FollowMouse(mouseReleased);
}

template <class Listener>
PointerRouter::Target<Listener> PointerRouter::NearestListening(Object* hit) {
    for (Object* object = hit; object; object = object->Parent()) {
        if (auto listeners = ListenersOn<Listener>(*object); !listeners.empty())
            return {object, std::move(listeners)};
    }
    return {};
}

// With a null hit the new chain is empty and the old one is told of the exit. Going from chain {A,
// P} to {B, P} tells A that it was left, then B that it was entered, and P nothing.
void PointerRouter::MoveHover(Hover& hover, const Object* hit, const PointerEvent& event) {
    Hover now;
    for (const Object* object = hit; object; object = object->Parent())
        std::ranges::copy(ListenersOn<IHoverListener>(*object), std::back_inserter(now));
    const Hover before = std::exchange(hover, now);
    Tell(Without(before, now), &IHoverListener::OnPointerExit, event);
    Tell(Without(now, before), &IHoverListener::OnPointerEnter, event);
}

void PointerRouter::Begin(Capture& capture, const Pointer& pointer) {
    // Uses the press position and no delta, since the pointer may already have moved within this
    // frame.
    const PointerEvent event{pointer.id, pointer.pressPosition, {}, pointer.pressPosition};
    Object* hit = HitAt(event.position);
    capture.press = NearestListening<IPressListener>(hit);
    capture.drag = NearestListening<IDragListener>(hit);
    if (!pointer.isMouse)
        MoveHover(capture.hover, hit, event);
    Tell(capture.press.listeners, &IPressListener::OnPointerDown, event);
}

// Only what is hidden now loses its pointer, and not what was hidden and shown again since the last frame.
void PointerRouter::Follow(Capture& capture, const Pointer& pointer) {
    const PointerEvent event = EventOf(pointer);
    // Runs before the test for movement, so a resting pointer also lets go of hidden objects. An
    // empty capture passes too, and ending it tells no one.
    if (!IsShown(capture.press.object))
        EndPress(capture, event);
    if (!IsShown(capture.drag.object))
        EndDrag(capture, event);
    if (pointer.delta == Vec2(0))
        return;
    if (!pointer.isMouse)
        MoveHover(capture.hover, HitAt(event.position), event);
    if (capture.drag.object)
        Move(capture, event);
}

void PointerRouter::Move(Capture& capture, const PointerEvent& event) {
    if (!capture.dragging) {
        const Object* pressed = capture.press.object;
        // A drag waits for the threshold when the press is held by a Control on another object,
        // such as a button in a list; otherwise the first movement starts it. On a screen 1000
        // pixels high, 10 pixels from the press point still wait and 25 start the drag.
        if (pressed && pressed != capture.drag.object && pressed->Get<Control>()) {
            if (Distance(event.position, event.pressPosition) < DragThreshold * Screen::size.y)
                return;
            // Empties the press as well, so the release cannot turn into a click.
            EndPress(capture, event);
        }
        capture.dragging = true;
        Tell(capture.drag.listeners, &IDragListener::OnBeginDrag, event);
    }
    Tell(capture.drag.listeners, &IDragListener::OnDrag, event);
}

void PointerRouter::EndPress(Capture& capture, const PointerEvent& event) {
    Tell(std::exchange(capture.press, {}).listeners, &IPressListener::OnPointerUp, event);
}

void PointerRouter::EndDrag(Capture& capture, const PointerEvent& event) {
    const Target<IDragListener> drag = std::exchange(capture.drag, {});
    // A drag that stayed within the threshold ends without OnEndDrag, as it had no OnBeginDrag.
    if (std::exchange(capture.dragging, false))
        Tell(drag.listeners, &IDragListener::OnEndDrag, event);
}

void PointerRouter::Release(Capture& capture, const Pointer& pointer) {
    const PointerEvent event = EventOf(pointer);
    const Target<IPressListener> press = capture.press;
    // Decided before OnPointerUp runs, because a callback may change what lies under the pointer.
    const bool clicked = !pointer.canceled && press.object &&
                         NearestListening<IPressListener>(HitAt(event.position)).object.Get() == press.object.Get();
    EndPress(capture, event);
    if (clicked)
        Tell(press.listeners, &IPressListener::OnPointerClick, event);
    EndDrag(capture, event);
    MoveHover(capture.hover, nullptr, event);
}

void PointerRouter::FollowMouse(bool sceneMayHaveChanged) {
    const PointerEvent event{.position = Mouse::Position(), .delta = Mouse::Delta()};
    if (Cursor::lock == CursorLock::Locked)
        return MoveHover(_mouseHover, nullptr, event);

    // The exchange stands first so that the new position is stored even when the scene may have
    // changed.
    if (std::exchange(_mousePosition, event.position) != event.position || sceneMayHaveChanged)
        MoveHover(_mouseHover, HitAt(event.position), event);
    if (const float notches = Mouse::Scroll().y; notches != 0)
        Tell(NearestListening<IWheelListener>(HitAt(event.position)).listeners, &IWheelListener::OnWheel, notches);
}

}  // namespace engine::ui
