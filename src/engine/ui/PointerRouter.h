#pragma once

#include "engine/input/Pointers.h"
#include "engine/ui/PointerEvent.h"

#include <map>

namespace engine::ui {

/// Hands each frame's presses, drags and hovers to the listeners on the canvas.
class PointerRouter {
public:
    void Deliver();

private:
    /// The listeners of one kind on one object.
    template <class Listener>
    struct Target {
        Ref<Object> object;
        std::vector<Ref<Listener>> listeners;
    };

    using Hover = std::vector<Ref<IHoverListener>>;

    /// What a pointer has taken hold of.
    struct Capture {
        Target<IPressListener> press;
        Target<IDragListener> drag;
        bool dragging = false;
        Hover hover;
    };

    template <class Listener>
    static Target<Listener> NearestListening(Object* hit);
    static void MoveHover(Hover& hover, const Object* hit, const PointerEvent& event);

    static void Begin(Capture& capture, const Pointer& pointer);
    static void Move(Capture& capture, const PointerEvent& event);
    static void EndPress(Capture& capture, const PointerEvent& event);
    static void EndDrag(Capture& capture, const PointerEvent& event);
    static void Release(Capture& capture, const Pointer& pointer);
    static void Follow(Capture& capture, const Pointer& pointer);
    void FollowMouse(bool sceneMayHaveChanged);

    std::map<int, Capture> _captures;
    Hover _mouseHover;
    Vec2 _mousePosition;
};

}  // namespace engine::ui
