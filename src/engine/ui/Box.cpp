/*
 * Turns anchors, pivot, offset and size into a local position and a rectangle for each box. A box
 * outside a layout group is resolved as soon as its placement changes. One inside a group reports
 * to its parent instead, and the topmost box concerned is queued for UpdateLayout. Both ways end
 * in Settle, which moves the object and passes the change down to the children when the size
 * changed or the box is stale.
 */
#include "engine/ui/Box.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasService.h"
#include "engine/ui/Layout.h"

namespace engine::ui {
namespace {

std::vector<Ref<Box>> queuedBoxes;
std::vector<Ref<LayoutGroup>> newGroups;

// A size of {90, 0} gives x anchors of 0.5 and 0.5, which centre the box, and y anchors of 0 and
// 1, which stretch it.
Rect DefaultAnchor(Vec2 size) {
    Rect anchor = Anchor::Fill;
    for (int axis : {0, 1}) {
        if (size[axis] > 0)
            anchor.min[axis] = anchor.max[axis] = 0.5f;
    }
    return anchor;
}

// An axis whose anchors coincide takes them as its pivot: TopLeft gives {0, 1}, TopEdge gives
// {0.5, 1}.
Vec2 DefaultPivot(Rect anchor) {
    return {anchor.Size().x == 0 ? anchor.min.x : 0.5f, anchor.Size().y == 0 ? anchor.min.y : 0.5f};
}

}  // namespace

// A group in a scene that is still being built hears of no change, so each new one is laid out once.
LayoutGroup::LayoutGroup() {
    StartCanvasService();
    newGroups.emplace_back(this);
}

void Box::Place(const Placement& placement) {
    // The parent is told under the old `_floating`, and again by PlacementChanged under the new
    // one, so a group hears of a box that leaves it as well as of one that joins.
    if (Box* parent = ArrangingParent())
        parent->ContentChanged();
    // Absorbs an earlier direct move now; otherwise the next resolve would add it to the new
    // offset.
    FollowObject();
    _anchors = placement.anchor.value_or(DefaultAnchor(placement.size));
    _pivot = placement.pivot.value_or(DefaultPivot(_anchors));
    _position = placement.offset;
    _sizeDelta = placement.size;
    _grow = placement.grow;
    _floating = placement.floating;
    _stale = true;
    PlacementChanged();
}

void Box::SetAnchors(Rect anchors) {
    if (std::exchange(_anchors, anchors) != anchors)
        PlacementChanged();
}

void Box::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) == pivot)
        return;
    _stale = true;
    PlacementChanged();
}

// Includes a direct move of the object that FollowObject has not taken over yet.
Vec2 Box::AnchoredPosition() const {
    return _position + (Vec2(Owner().LocalPosition()) - _placedAt);
}

void Box::SetAnchoredPosition(Vec2 position) {
    FollowObject();
    if (std::exchange(_position, position) != position)
        PlacementChanged();
}

void Box::SetSizeDelta(Vec2 size) {
    if (std::exchange(_sizeDelta, size) != size)
        PlacementChanged();
}

// With stretched anchors and a middle pivot, a min of {10, 10} and a max of {-10, -10} give a size
// delta of {-20, -20} and a position of {0, 0}: a margin of 10 all round.
void Box::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * _pivot);
}

float Box::WantedWidth() const {
    if (_sizeDelta.x > 0)
        return _sizeDelta.x;
    const IContent* content = Owner().Get<IContent>();
    return content ? content->WantedWidth() : 0;
}

float Box::WantedHeight(float width) const {
    if (_sizeDelta.y > 0)
        return _sizeDelta.y;
    const IContent* content = Owner().Get<IContent>();
    return content ? content->WantedHeight(width) : 0;
}

void Box::TakeSlot(Rect slot) {
    Settle(slot.min + slot.Size() * _pivot, slot.Size());
}

// Climbs through arranging parents and queues the box where the climb ends, once until the next
// UpdateLayout. A box with a fixed size on both axes stops the climb, since its content cannot
// alter its size.
void Box::ContentChanged() {
    _stale = true;
    const bool sizeMayChange = _sizeDelta.x <= 0 || _sizeDelta.y <= 0;
    Box* parent = sizeMayChange && Owner().ActiveSelf() ? ArrangingParent() : nullptr;
    if (parent)
        parent->ContentChanged();
    else if (!std::exchange(_queued, true))
        queuedBoxes.emplace_back(this);
}

void Box::OnEnable() {
    PlacementChanged();
}

void Box::OnParentChanged() {
    if (_placedUnder != Owner().Parent())
        PlacementChanged();
}

// A box on a canvas object is a root, even if that object lies under another box.
Box* Box::ParentBox() const {
    const Object* parent = Owner().Parent();
    return parent && !Owner().Get<Canvas>() ? parent->Get<Box>() : nullptr;
}

Rect Box::AnchorRect() const {
    const Box* parent = ParentBox();
    const Rect area = parent ? parent->LocalRect() : Rect();
    return {area.min + area.Size() * _anchors.min, area.min + area.Size() * _anchors.max};
}

Box* Box::ArrangingParent() const {
    Box* parent = _floating ? nullptr : ParentBox();
    return parent && parent->Owner().Get<LayoutGroup>() ? parent : nullptr;
}

// Coinciding anchors and a size delta of exactly 0 mean that the content decides; a negative delta
// does not.
bool Box::FitsContent(int axis) const {
    return _sizeDelta[axis] == 0 && _anchors.min[axis] == _anchors.max[axis];
}

/// Takes over a move that was made on the object itself.
void Box::FollowObject() {
    const Vec2 local(Owner().LocalPosition());
    if (local == _placedAt)
        return;
    // Under a new parent the old offset means nothing, so it is worked out afresh from the anchors
    // there. Under the same parent only the difference counts: a move from 10 to 15 adds 5.
    if (_placedUnder.Life().IsSet() && _placedUnder != Owner().Parent()) {
        const Rect anchors = AnchorRect();
        _position = local - (anchors.min + anchors.Size() * _pivot);
    } else {
        _position += local - _placedAt;
    }
    _placedAt = local;
}

void Box::PlacementChanged() {
    if (Box* parent = ArrangingParent())
        parent->ContentChanged();
    else
        Resolve();
}

void Box::Resolve() {
    FollowObject();
    const Rect anchors = AnchorRect();
    Vec2 size = anchors.Size() + _sizeDelta;
    // Width comes first, because the wanted height depends on it.
    if (FitsContent(0))
        size.x = WantedWidth();
    if (FitsContent(1))
        size.y = WantedHeight(size.x);
    Settle(anchors.min + anchors.Size() * _pivot + _position, size);
}

void Box::Settle(Vec2 position, Vec2 size) {
    const Vec3 local(position, Owner().LocalPosition().z);
    if (local != Owner().LocalPosition())
        Owner().SetLocalPosition(local);
    // Read back from the object, so that FollowObject does not take this box's own placing for a
    // move from outside.
    _placedAt = Vec2(Owner().LocalPosition());
    _placedUnder = Owner().Parent();

    size = glm::max(size, Vec2(0));
    const bool resized = std::exchange(_size, size) != size;
    // The exchange stands on the left so that it runs in any case and clears the flag even when
    // the size changed too.
    if (std::exchange(_stale, false) || resized)
        PlaceChildren();
}

// The group places the boxes that it arranges, inside its padding. The loop then resolves the rest
// by their anchors, such as floating ones.
void Box::PlaceChildren() {
    if (LayoutGroup* group = Owner().Get<LayoutGroup>())
        group->Arrange({LocalRect().min + group->padding, LocalRect().max - group->padding});
    for (Object* child : Owner().Children()) {
        if (Box* box = child->Get<Box>(); box && !box->ArrangingParent())
            box->Resolve();
    }
}

Object& AddBox(Object& parent, std::string name, const Placement& placement) {
    Object& child = parent.AddChild(std::move(name));
    child.Add<Box>([&](Box& box) { box.Place(placement); });
    return child;
}

void UpdateLayout() {
    for (const Ref<LayoutGroup>& group : std::exchange(newGroups, {})) {
        if (group)
            group->Rearrange();
    }
    // The queue is swapped out first, so a box queued during the loop waits for the next call and
    // does not disturb the iteration.
    for (const Ref<Box>& box : std::exchange(queuedBoxes, {})) {
        if (!box)
            continue;
        box->_queued = false;
        // A group above already decides this box's place and size; settling it with its own values
        // only places its children again if it is stale.
        if (box->ArrangingParent())
            box->Settle(box->_placedAt, box->_size);
        else
            box->Resolve();
    }
}

}  // namespace engine::ui
