#include "engine/scene/Object.h"

#include "engine/scene/ComponentType.h"

#include <array>

namespace engine {
namespace {

/// Without any turn, bit for bit. Most objects that only group others are so, and turning by such a rotation, or
/// undoing it, would change nothing but perhaps the sign of a zero.
bool IsUnturned(Quat rotation) {
    return rotation.w == 1 && rotation.x == 0 && rotation.y == 0 && rotation.z == 0;
}

}  // namespace

bool Object::Accepts(bool finite, std::string_view what) const {
    if (!finite)
        Log::Error(Format("{0} was given a {1} that is not finite.", Path(), what));
    return finite;
}

void Object::SetLocalPose(Vec3 position, Quat rotation) {
    if (position == _localPosition && rotation == _localRotation)
        return;
    if (!Accepts(IsFinite(position), "position") || !Accepts(IsFinite(rotation), "rotation"))
        return;
    _localPosition = position;
    if (rotation != _localRotation)
        _localRotation = glm::normalize(rotation);
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == _localScale || !Accepts(IsFinite(scale), "scale"))
        return;
    _localScale = scale;
    MarkMoved();
}

// All below a stale object are stale too, so the walk stops at the first one, and it goes no further along the children
// than the last one whose pose is up to date: most below a car's body are never looked at.
void Object::MarkMoved() {
    if (std::exchange(_poseStale, true))
        return;
    if (_parent)
        --_parent->_freshChildren;
    for (std::size_t i = 0; i < _children.size() && _freshChildren > 0; ++i)
        if (!_children[i]->_poseStale)
            _children[i]->MarkMoved();
    // Most components do not listen, and a car's body has hundreds below it.
    for (std::size_t i = 0; i < _movedListeners.size(); ++i)
        if (Component& component = *_movedListeners[i]; component._created && !component._destroying)
            Log::Guarded([&] { component.OnMoved(); });
}

void Object::UpdateWorldPose() const {
    if (_parent && _localPosition == Vec3() && IsUnturned(_localRotation) && _localScale == Vec3(1)) {
        _worldMatrix = _parent->WorldMatrix();
        _worldRotation = _parent->_worldRotation;
        _worldScale = _parent->_worldScale;
    } else {
        _worldMatrix = Compose(_localPosition, _localRotation, _localScale);
        _worldRotation = _localRotation;
        _worldScale = _localScale;
        if (_parent) {
            _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
            _worldRotation = _parent->_worldRotation * _worldRotation;
            _worldScale = _parent->_worldScale * _worldScale;
        }
    }
    if (std::exchange(_poseStale, false) && _parent)
        ++_parent->_freshChildren;
}

const Mat4& Object::WorldMatrix() const {
    if (_poseStale)
        UpdateWorldPose();
    return _worldMatrix;
}

Quat Object::Rotation() const {
    if (_poseStale)
        UpdateWorldPose();
    return _worldRotation;
}

Vec3 Object::WorldScale() const {
    if (_poseStale)
        UpdateWorldPose();
    return _worldScale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->PointToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
    if (!_parent)
        return SetLocalPose(position, rotation);
    const Quat turn = _parent->Rotation();
    SetLocalPose(_parent->PointToLocal(position), IsUnturned(turn) ? rotation : Inverse(turn) * rotation);
}

void Object::LookAt(Vec3 worldPoint, Vec3 up) {
    if (const Vec3 direction = worldPoint - Position(); !IsZero(direction))
        SetRotation(LookRotation(direction, up));
}

void Object::RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
    const Quat turn = AngleAxis(degrees, worldAxis);
    SetPose(worldPoint + turn * (Position() - worldPoint), turn * Rotation());
}

Vec3 Object::PointToLocal(Vec3 world) const {
    const auto undoPose = [](const Object& level, Vec3 point) {
        point -= level._localPosition;
        if (!IsUnturned(level._localRotation))
            point = Inverse(level._localRotation) * point;  // four divisions and more
        if (level._localScale == Vec3(1))
            return point;  // most objects are unscaled, and a division costs more than the rest
        for (int axis = 0; axis < 3; ++axis)
            point[axis] = level._localScale[axis] != 0 ? point[axis] / level._localScale[axis] : 0;
        return point;
    };
    // Each level undoes its own pose, from the top down: a loop, which keeps the point out of memory, over the nearest
    // levels, below whatever lies higher still.
    std::array<const Object*, 16> levels;
    std::size_t count = 0;
    const Object* level = this;
    for (; level && count < levels.size(); level = level->_parent)
        levels[count++] = level;
    Vec3 point = level ? level->PointToLocal(world) : world;
    while (count > 0)
        point = undoPose(*levels[--count], point);
    return point;
}

}  // namespace engine
