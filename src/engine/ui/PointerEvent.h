#pragma once

#include "engine/scene/Object.h"

// A component hears of pointers by also deriving from these interfaces. An event goes to the nearest object, from the
// graphic under the pointer upwards, with an enabled listener for it. That object keeps the pointer until its release.

namespace engine::ui {

/// A finger, or the mouse with its left button. In pixels from the screen's lower left.
struct PointerEvent {
    int pointer = 0;
    Vec2 position;
    Vec2 delta;  ///< since the last frame
    Vec2 pressPosition;
};

class IPressListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the press ends because the object was hidden, or because an ancestor took it over as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, when the pointer is still over the object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPressListener() = default;
};

class IDragListener {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// Once in each frame in which the pointer moved.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragListener() = default;
};

/// Told for the object under the pointer and for all of its ancestors. A finger leaves when it lifts.
class IHoverListener {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~IHoverListener() = default;
};

class IWheelListener {
public:
    /// Positive is away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~IWheelListener() = default;
};

/// Turns its object's pointer callbacks into events.
class EventTrigger final : public Component, public IPressListener, public IDragListener {
public:
    Event<const PointerEvent&> PointerDown;
    Event<const PointerEvent&> PointerUp;
    Event<const PointerEvent&> Drag;
    Event<const PointerEvent&> EndDrag;
    FIELDS(EventTrigger, PointerDown, PointerUp, Drag, EndDrag)

    void OnPointerDown(const PointerEvent& event) override { PointerDown(event); }
    void OnPointerUp(const PointerEvent& event) override { PointerUp(event); }
    void OnDrag(const PointerEvent& event) override { Drag(event); }
    void OnEndDrag(const PointerEvent& event) override { EndDrag(event); }
};

}  // namespace engine::ui
