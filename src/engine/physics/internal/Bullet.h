/*
 * Converts vectors, rotations and poses between the engine's floats and Bullet's own types, and
 * supplies the boxes and line pieces that physics queries are built from. All of it works on
 * values and keeps no state.
 */
#pragma once

// The bridge between our maths and Bullet's. Nothing in this folder is included from outside the physics layer.

#include "engine/math/Rotation.h"

#include <LinearMath/btAabbUtil2.h>
#include <LinearMath/btTransform.h>

namespace engine::physics {

inline const btVector3 Zero(0, 0, 0);
inline const btVector3 Up(0, 1, 0);

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    // Removes the drift in length that float rounding leaves. The quaternion must not be zero,
    // since this divides by its length.
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
inline Quat FromBullet(const btQuaternion& q) {
    // Our Quat takes w first, while Bullet's constructor above takes it last.
    return {float(q.w()), float(q.x()), float(q.y()), float(q.z())};
}
inline Pose FromBullet(const btTransform& transform) {
    return {FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())};
}
inline btTransform Translation(const btVector3& offset) {
    return btTransform(btMatrix3x3::getIdentity(), offset);
}
// Adds no tolerance of its own. Body uses it to notice that an object's pose was written by
// someone else.
inline bool operator==(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

/// A box along the world's axes.
struct Extent {
    btVector3 min = Zero;
    btVector3 max = Zero;

    // Boxes that merely share a face count as touching.
    bool Touches(const Extent& other) const { return TestAabbAgainstAabb2(min, max, other.min, other.max); }
    bool Contains(const Extent& other) const {
        return min.x() <= other.min.x() && min.y() <= other.min.y() && min.z() <= other.min.z() &&
               max.x() >= other.max.x() && max.y() >= other.max.y() && max.z() >= other.max.z();
    }
    // Grows on both sides, so the size rises by twice the amount.
    Extent Grown(const btVector3& by) const { return {min - by, max + by}; }
    Extent Grown(double by) const { return Grown(btVector3(by, by, by)); }
    Extent Joined(const Extent& other) const {
        Extent joined = *this;
        joined.min.setMin(other.min);
        joined.max.setMax(other.max);
        return joined;
    }
    /// All that it passes through on a straight way.
    Extent Swept(const btVector3& motion) const {
        Extent swept = *this;
        // Only the side that the motion points to moves: 0 to 1 along x, swept by -3, becomes -3
        // to 1.
        swept.min.setMin(min + motion);
        swept.max.setMax(max + motion);
        return swept;
    }
};

/// A piece of a straight line.
struct Segment {
    btVector3 origin;
    // At relies on this length: with any other, its distances would not be true ones.
    btVector3 direction;  ///< of length 1
    double length;

    btVector3 At(double distance) const { return origin + direction * distance; }
};

}  // namespace engine::physics
