#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/PointerEvent.h"

namespace Tavrin::Input {

/// An area that is dragged to look around.
class NewTouchZone : public engine::Component, public engine::ui::IPressListener, public engine::ui::IDragListener {
public:
    /// Once a frame while a finger is down: its movement in pixels, with y growing downwards.
    engine::Event<engine::Vec2> DeltaRotationReceived;

    void OnPointerDown(const engine::ui::PointerEvent&) override { isDragging = true; }
    void OnPointerUp(const engine::ui::PointerEvent&) override { EndDrag(); }
    void OnDrag(const engine::ui::PointerEvent& event) override { cachedDelta = {event.delta.x, -event.delta.y}; }

private:
    void OnFrame() override {
        if (isDragging)
            DeltaRotationReceived(std::exchange(cachedDelta, {}));
    }
    void OnDisable() override { EndDrag(); }

    void EndDrag() {
        isDragging = false;
        cachedDelta = {};
    }

    bool isDragging = false;
    engine::Vec2 cachedDelta;
};

}  // namespace Tavrin::Input
