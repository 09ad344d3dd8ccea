#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

/// Picks a number by a press or drag along the parent of its handle: to the right, or downwards.
class Slider final : public Control, public IDragListener {
public:
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::Horizontal;
    Ref<Box> fill;    ///< stretched from the start of its parent to the value
    Ref<Box> handle;  ///< anchored at the value
    Event<float> Changed;
    FIELDS(Slider, min, max, wholeNumbers, direction, fill, handle, Changed, _value)

    float Value() const { return _value; }
    /// Clamps, and notifies only on a change.
    void SetValue(float value);
    void SetValueSilently(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { SetValueSilently(_value); }

    float _value = 0;
};

}  // namespace engine::ui
