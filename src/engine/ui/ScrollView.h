#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {

/// Slides a larger box behind its own, by drag and by wheel, and lets it glide on. Pair it with a Clip.
class ScrollView final : public Component, public IDragListener, public IWheelListener {
public:
    Direction direction = Direction::Vertical;
    Ref<Box> content;  ///< a child anchored at the top edge, or at the left edge
    Ref<Box> thumb;    ///< optional: stretched over the share of its parent that is in view
    FIELDS(ScrollView, direction, content, thumb)

    /// Units from the start, up to Range.
    float Offset() const;
    void SetOffset(float offset);
    float Range() const;
    /// Scrolls just far enough to show a box of the content.
    void Reveal(const Box& box);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void OnLateFrame() override;
    int Axis() const { return direction == Direction::Horizontal ? 0 : 1; }
    void ShowThumb();

    float _speed = 0;    ///< units per second
    float _dragged = 0;  ///< units in this frame
    bool _held = false;
};

}  // namespace engine::ui
