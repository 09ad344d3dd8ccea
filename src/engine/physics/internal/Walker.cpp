#include "engine/physics/internal/Walker.h"

namespace engine::physics {
namespace {

/// Metres. It does not close a smaller gap, so that rounding never moves a character that stands.
constexpr double Play = 1e-3;
constexpr double LeastMotion = 1e-6;
constexpr int MostSlides = 4;
constexpr double EdgeProbe = 0.02;  ///< how far past an edge the surface is looked at

btCapsuleShape WithSkin(const btCollisionShape& shape, double skin) {
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    return {capsule.getRadius() + skin, 2 * capsule.getHalfHeight()};
}

btVector3 Level(const btVector3& v) {
    return {v.x(), 0, v.z()};
}

}  // namespace

Walker::Walker(const CharacterController& character, const Fixture& fixture)
    : _fixture(fixture), _capsule(WithSkin(fixture.Geometry(), character.skinWidth)), _stepOffset(character.stepOffset),
      _leastGroundNormal(std::cos(Radians(character.slopeLimit))), _start(fixture.Placed().pose.getOrigin()),
      _position(_start) {}

bool Walker::IsObstacle(const Fixture& other) const {
    return _fixture.Collides(other) && !other.Owner().Owner().IsWithin(_fixture.Owner().Owner());
}

void Walker::GetClear() {
    Simulation::Get().SolidsWithin(Capsule().Bounds(), [&](const Fixture& other) {
        const auto overlap = IsObstacle(other) ? DeepestOverlap(Capsule(), other.Placed()) : std::nullopt;
        if (overlap && overlap->distance < -Play)
            Advance(overlap->normal * -overlap->distance);
    });
}

std::optional<FixtureHit> Walker::Advance(const btVector3& motion) {
    const double length = motion.length();
    if (length < LeastMotion)
        return {};
    const btVector3 direction = motion / length;
    const auto isObstacle = [this](const Fixture& other) { return IsObstacle(other); };
    const auto hit = Simulation::Get().SweepSolids(Capsule(), direction, length + Play, isObstacle);
    if (!hit)
        _position += motion;
    else if (hit->touch.distance > Play)
        _position += direction * std::min(hit->touch.distance - Play / 2, length);
    return hit;
}

void Walker::Slide(btVector3 motion) {
    const btVector3 wanted = motion;
    for (int slide = 0; slide < MostSlides; ++slide) {
        const btVector3 from = _position;
        const auto hit = Advance(motion);
        if (!hit)
            return;
        // What is too steep to walk on is a wall, and lifts nobody.
        btVector3 normal = hit->touch.normal;
        if (normal.y() < _leastGroundNormal && wanted.y() == 0)
            normal = Level(normal).safeNormalize();
        motion -= _position - from;
        motion -= normal * motion.dot(normal);
        if (motion.dot(wanted) <= 0)
            return;
    }
}

void Walker::Walk(const btVector3& motion, bool grounded) {
    if (motion.length() < LeastMotion)
        return;
    const btVector3 from = _position;
    Slide(motion);
    if (!grounded)
        return;

    const auto progress = [&](const btVector3& to) { return (to - from).dot(motion) / motion.length2(); };
    const btVector3 low = _position;
    if (progress(low) < 1 - Play) {
        _position = from;
        if (!StepOver(motion) || progress(_position) <= progress(low) + Play)
            _position = low;
    }
    KeepToGround(motion.length());
}

bool Walker::StepOver(const btVector3& motion) {
    const double feet = Feet();
    Advance(Up * _stepOffset);
    const double lift = Feet() - feet;
    Slide(motion);
    const auto landing = Advance(Up * -lift);
    return !landing || IsGround(*landing, feet);
}

/// Follows a slope down instead of hopping off it.
void Walker::KeepToGround(double reach) {
    const btVector3 from = _position;
    const auto ground = Advance(Up * -reach);
    if (!ground || !IsGround(*ground, Feet()))
        _position = from;
}

bool Walker::MoveVertically(double distance) {
    const double from = _position.y();
    const auto hit = Advance(Up * distance);
    if (!hit || distance > 0)
        return false;
    if (hit->touch.normal.y() >= _leastGroundNormal || IsGround(*hit, Feet()))
        return true;
    const btVector3 before = _position;
    Slide(Up * (from + distance - _position.y()));
    return _position == before;  // wedged between steep sides
}

/// A gentle surface, or the edge of one that is no higher than a step.
bool Walker::IsGround(const FixtureHit& hit, double feet) const {
    const Touch& touch = hit.touch;
    if (touch.point.y() > feet + _stepOffset + Play)
        return false;
    if (touch.normal.y() >= _leastGroundNormal)
        return true;
    const btVector3 beyond = touch.point - Level(touch.normal).safeNormalize() * EdgeProbe;
    const auto surface = CastRay({beyond + Up * 2 * EdgeProbe, -Up, 4 * EdgeProbe}, hit.fixture->Placed());
    return surface && surface->normal.y() >= _leastGroundNormal;
}

}  // namespace engine::physics
