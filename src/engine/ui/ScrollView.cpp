/*
 * Scrolls by moving the content's anchored position, which is itself the stored offset. Drags add
 * up in _dragged until OnLateFrame applies them, while the wheel and Reveal move the content at
 * once and stop any glide. Each move goes through SetOffset, which keeps it between 0 and Range.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Inspect.h"

namespace engine::ui {
namespace {

constexpr float UnitsPerNotch = 80;
constexpr float GlideDecay = 4;    ///< per second
constexpr float SpeedFollow = 20;  ///< per second
constexpr float RestSpeed = 5;     ///< units per second

/// Scrolling on moves the content to the left, or up.
constexpr Vec2 Onwards{-1, 1};

}  // namespace

float ScrollView::Offset() const {
    return content->AnchoredPosition()[Axis()] * Onwards[Axis()];
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = content->AnchoredPosition();
    position[Axis()] = Clamp(offset, 0, Range()) * Onwards[Axis()];
    content->SetAnchoredPosition(position);
}

float ScrollView::Range() const {
    return Max(content->Size()[Axis()] - Owner().Require<Box>().Size()[Axis()], 0);
}

void ScrollView::Reveal(const Box& box) {
    UpdateLayout();
    const auto inView = [&](Vec2 corner) {
        return Owner().PointToLocal(box.Owner().PointToWorld({corner, 0}))[Axis()];
    };
    const Rect view = Owner().Require<Box>().LocalRect();
    // Vertically, a box at -40 to 10 in a view from 0 to 300 gives 40 + 0, so the content moves up
    // by 40.
    const float shift =
        Max(view.min[Axis()] - inView(box.LocalRect().min), 0) + Min(view.max[Axis()] - inView(box.LocalRect().max), 0);
    _speed = 0;
    SetOffset(Offset() + shift * Onwards[Axis()]);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _held = true;
    _speed = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 moved = ScreenToLocal(Owner(), event.position) - ScreenToLocal(Owner(), event.position - event.delta);
    _dragged += moved[Axis()] * Onwards[Axis()];
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _held = false;
}

void ScrollView::OnWheel(float notches) {
    _speed = 0;
    SetOffset(Offset() - notches * UnitsPerNotch);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0)
        return;

    // Taken even when no longer held, so the last movement before a release is not lost.
    float step = std::exchange(_dragged, 0);
    if (_held) {
        // A pointer held still feeds in zero speed, so the glide fades before a late release.
        _speed = Lerp(_speed, step / seconds, SpeedFollow * seconds);
    } else {
        _speed = Abs(_speed) < RestSpeed ? 0 : _speed * std::exp(-GlideDecay * seconds);
        step += _speed * seconds;
    }
    SetOffset(Offset() + step);
    ShowThumb();
}

void ScrollView::ShowThumb() {
    if (!thumb)
        return;
    thumb->Owner().SetActive(Range() >= 1);
    if (Range() < 1)
        return;
    const float length = content->Size()[Axis()];
    const float from = Offset() / length;
    // Content 500 long in a view of 300 at offset 50 gives 0.1 to 0.7; vertically the anchors
    // become 0.3 to 0.9, as y grows upwards.
    const float to = 1 - (Range() - Offset()) / length;
    thumb->SetAnchors(Axis() == 0 ? Rect{{from, 0}, {to, 1}} : Rect{{0, 1 - to}, {1, 1 - from}});
}

}  // namespace engine::ui
