/*
 * Converts a pointer position into a share of the track and that into a value, then anchors the
 * fill and handle at the value's own share. Presses and drags both go through SetValue, which
 * compares after rounding and clamping.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Inspect.h"

namespace engine::ui {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before)
        Changed(_value);
}

void Slider::SetValueSilently(float value) {
    // NaN keeps the old value, and min may exceed max.
    if (!std::isnan(value))
        _value = Clamp(wholeNumbers ? float(RoundToInt(value)) : value, Min(min, max), Max(min, max));

    const float share = InverseLerp(min, max, _value);
    const bool horizontal = direction == Direction::Horizontal;
    // Vertically the start is at the top: value 3 of 0 to 10 puts the handle at 0.7 and the fill
    // from 0.7 to 1.
    const Vec2 point = horizontal ? Vec2(share, 0.5f) : Vec2(0.5f, 1 - share);
    if (fill)
        fill->SetAnchors(horizontal ? Rect{{0, 0}, {share, 1}} : Rect{{0, 1 - share}, {1, 1}});
    if (handle)
        handle->SetAnchors({point, point});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // Sets the value on the press itself, without waiting for movement.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable())
        return;
    const Object& track = handle ? *handle->Owner().Parent() : Owner();
    const Rect area = track.Require<Box>().LocalRect();
    const Vec2 point = ScreenToLocal(track, event.position);
    const float share = direction == Direction::Horizontal ? InverseLerp(area.min.x, area.max.x, point.x)
                                                           : InverseLerp(area.max.y, area.min.y, point.y);
    SetValue(Lerp(min, max, share));
}

}  // namespace engine::ui
