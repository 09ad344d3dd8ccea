#include "engine/physics/internal/Wheel.h"

#include "engine/physics/Physics.h"

#include <algorithm>

namespace engine::physics {
namespace {

constexpr double SteepestGround = 0.3;   ///< the least cosine between the ground's normal and the strut
constexpr double RestSpeed = 1e-5;       ///< m/s; the least by which slip is measured inside the solver
constexpr double ReportedSlipSpeed = 1;  ///< m/s; the same for the slip that the game reads
constexpr double Negligible = 1e-4;
constexpr double LeastRadius = 0.01;
constexpr float LeastWheelMass = 0.01f;
constexpr double BumpRecovery = 0.2;         ///< the share of an overrun of the bump stop that a step undoes
constexpr double FastestBumpRecovery = 0.5;  ///< m/s
constexpr double SceneryMargin = 4;          ///< metres around the wheel's ray within which scenery is kept at hand

double Snapped(double value) {
    return std::abs(value) < Negligible ? 0 : value;
}

float Sum(const FrictionCurve& curve) {
    return curve.extremumSlip + curve.extremumValue + curve.asymptoteSlip + curve.asymptoteValue + curve.stiffness;
}

/// The height of the curve's peak. Only its falling branch looks at the slip, and so lags by a step.
double PeakGrip(const FrictionCurve& curve, float slip) {
    const float fall = InverseLerp(curve.extremumSlip, Max(curve.asymptoteSlip, curve.extremumSlip + 1e-4f), Abs(slip));
    return Max(SmoothStep(curve.extremumValue, curve.asymptoteValue, fall) * curve.stiffness, 0);
}

/// The impulse of a tyre whose grip rises as a parabola to `most` at a sliding speed of `give`. The tyre would slide at
/// `speed` without it, and the impulse itself takes `response` times as much off that.
double TyreImpulse(double speed, double response, double most, double give) {
    const double slide = std::abs(speed);
    if (slide >= give + response * most)
        return std::copysign(most, speed);
    const double b = give + 2 * response * most;
    const double rise = 2 * slide / (b + std::sqrt(std::max(b * b - 4 * response * most * slide, 0.)));
    return std::copysign(most * rise * (2 - rise), speed);
}

/// The share of a body's weight on a wheel at `own`: linear in the position, summing to 1 and balanced about the centre
/// of mass. Positions are from that centre, seen from above.
double MassShare(glm::dvec2 own, const std::vector<glm::dvec2>& all) {
    const double count = double(all.size());
    const glm::dvec2 middle = std::accumulate(all.begin(), all.end(), glm::dvec2(0)) / count;
    glm::dmat2 spread(1e-4);  // keeps wheels in one line solvable
    for (glm::dvec2 position : all)
        spread += glm::outerProduct(position - middle, position - middle);
    return std::max(1 / count - glm::dot(own - middle, glm::inverse(spread) * middle), 0.);
}

}  // namespace

void Wheel::Enable() {
    Simulation::Get().dynamics.solver.wheels.push_back(this);
    _settingsBefore = 0;
}

void Wheel::Disable() {
    std::erase(Simulation::Get().dynamics.solver.wheels, this);
    if (Body* body = Body::Above(&_collider.Owner()))
        body->Wake();
    LoseGround();
    _spin = 0;
    _extension.reset();
    _scenery = {};
    _nearbyCount = 0;
    _sceneryVersion = 0;
}

double Wheel::Extension() const {
    if (_extension)
        return std::clamp(*_extension, 0., _travel);
    const float travel = _collider.suspensionDistance * Abs(_collider.Owner().WorldScale().y);
    return travel * (1 - _collider.suspensionSpring.targetPosition);
}

void Wheel::BeginStep() {
    Fixture& fixture = *Fixture::Of(_collider);
    _body = AcceptsValues() ? fixture.AttachedBody() : nullptr;
    if (!_body)
        return LoseGround();
    fixture.FollowMoves();
    FollowMount(fixture);
    if (_body->IsDynamic())
        WakeOnChange();
    else
        StandOnKinematicBody();
}

bool Wheel::AcceptsValues() {
    WheelCollider& it = _collider;
    for (float* input : {&it.motorTorque, &it.brakeTorque, &it.steerAngle})
        if (!std::isfinite(*input)) {
            ReportNotFinite(it, "torque or steer angle");
            *input = 0;
        }
    const SuspensionSpring& spring = it.suspensionSpring;
    const bool finite = IsFinite(it.center) &&
                        std::isfinite(it.radius + it.mass + it.wheelDampingRate + it.suspensionDistance +
                                      it.forceAppPointDistance + spring.spring + spring.damper + spring.targetPosition +
                                      Sum(it.forwardFriction) + Sum(it.sidewaysFriction));
    if (!finite && !_refused)
        ReportNotFinite(it, "wheel setting");
    _refused = !finite;
    return finite;
}

void Wheel::FollowMount(const Fixture& fixture) {
    const double scale = Abs(fixture.Scale().y);
    _radius = std::max(_collider.radius * scale, LeastRadius);
    _travel = std::max(_collider.suspensionDistance * scale, 0.);
    _mountAxes = fixture.PoseInBody().getBasis();

    const btVector3 mount = fixture.PoseInBody() * ToBullet(_collider.center * fixture.Scale()) - _body->Center();
    if (mount.distance2(_mount) > Negligible * Negligible) {
        _mount = mount;
        ++_body->wheelLayout;
        _body->Wake();
    }
}

void Wheel::WakeOnChange() {
    const SuspensionSpring& spring = _collider.suspensionSpring;
    const double settings = _radius + _travel + spring.spring + spring.targetPosition + _collider.brakeTorque +
                            _collider.forwardFriction.stiffness + _collider.sidewaysFriction.stiffness;
    if (std::exchange(_settingsBefore, settings) != settings || _collider.motorTorque != 0 || _spin != 0)
        _body->Wake();
}

void Wheel::StandOnKinematicBody() {
    FindGround(0);
    _spin = 0;
    if (!_ground)
        return LoseGround();
    PrepareSpring(0);
    _grounded = true;
    _hit = {.collider = _ground->fixture->Owner(),
            .point = FromBullet(_ground->touch.point),
            .normal = FromBullet(_ground->touch.normal),
            .force = Max(float(_now.springForce), 0)};
}

double Wheel::SprungMass() {
    if (std::exchange(_wheelLayout, _body->wheelLayout) != _body->wheelLayout) {
        // Wheels that are switched off count too: their corner falls.
        std::vector<glm::dvec2> positions;
        for (const WheelCollider* wheel : _body->Owner().GetAllInChildren<WheelCollider>(Inactive::Include)) {
            if (wheel != &_collider && Body::Above(&wheel->Owner()) != _body)
                continue;
            const Pose pose = PoseWithin(wheel->Owner(), _body->Owner());
            const btVector3 mount = ToBullet(pose) * ToBullet(wheel->center) - _body->Center();
            positions.emplace_back(mount.x(), mount.z());
        }
        _massShare = MassShare({_mount.x(), _mount.z()}, positions);
    }
    return _massShare * _body->Component().mass;
}

void Wheel::FindGround(double step) {
    const btTransform pose = _body->SimulatedPose();
    const btMatrix3x3 axes = pose.getBasis() * _mountAxes;
    const double steer = Radians(_collider.steerAngle);
    _up = axes.getColumn(1);
    _axle = axes.getColumn(0) * std::cos(steer) - axes.getColumn(2) * std::sin(steer);

    const btVector3 origin = pose * (_mount + _body->Center());
    const double sinking = std::max(-_body->VelocityBeforeStep(origin).dot(_up), 0.);
    Segment ray{origin, -_up, _travel + _radius + step * sinking};
    const Fixture& own = *Fixture::Of(_collider);
    _ground.reset();
    const auto consider = [&](Fixture& other, const Triangles* near) {
        if ((other.AttachedBody() && other.AttachedBody()->IsRelatedTo(*_body)) || !own.Collides(other))
            return;
        const auto touch = near ? CastRayAmong(ray, other.Placed(), *near) : CastRay(ray, other.Placed());
        if (touch && touch->normal.dot(_up) >= SteepestGround) {
            _ground = {&other, *touch};
            ray.length = touch->distance;
        }
    };

    // Scenery stands still, so what lies near the ray is kept from step to step; carried solids are looked up anew.
    Simulation& simulation = Simulation::Get();
    const Extent reach = Extent{origin, origin}.Swept(ray.direction * ray.length);
    if (_sceneryVersion != simulation.sceneryVersion || !_sceneryBox.Contains(reach))
        GatherScenery(reach);
    for (const NearbyScenery& nearby : std::span(_scenery).first(_nearbyCount))
        if (nearby.fixture->Bounds().Touches(reach))
            consider(*nearby.fixture, nearby.isTriangleSoup ? &nearby.triangles : nullptr);
    if (const std::vector<Fixture*>* around = _body->CarriedSolidsAround(reach)) {
        for (Fixture* other : *around)
            if (other->Bounds().Touches(reach))
                consider(*other, nullptr);
    } else {
        simulation.carriedSolids.Within(reach, [&](Fixture& other) { consider(other, nullptr); });
    }
    _extension = _ground ? _ground->touch.distance - _radius : _travel;
}

void Wheel::GatherScenery(const Extent& reach) {
    Simulation& simulation = Simulation::Get();
    _sceneryBox = reach.Grown(SceneryMargin);
    _sceneryVersion = simulation.sceneryVersion;
    _nearbyCount = 0;
    simulation.scenery.Within(_sceneryBox, [&](Fixture& other) {
        if (_nearbyCount == _scenery.size())
            _scenery.emplace_back();
        NearbyScenery& nearby = _scenery[_nearbyCount];
        nearby.fixture = &other;
        nearby.isTriangleSoup = IsTriangleSoup(other.Geometry());
        if (nearby.isTriangleSoup) {
            Extent local;
            btTransformAabb(_sceneryBox.min, _sceneryBox.max, 0, other.Placed().pose.inverse(), local.min, local.max);
            TrianglesWithin(other.Geometry(), local, nearby.triangles);
            if (nearby.triangles.empty())
                return;
        }
        ++_nearbyCount;
    });
}

void Wheel::PrepareSpring(double step) {
    const SuspensionSpring& spring = _collider.suspensionSpring;
    const double extension = *_extension;
    const bool reaches = extension <= _travel;
    const double squeeze = _travel * (1 - spring.targetPosition) - extension;
    _now.springForce = reaches ? SprungMass() * -Physics::Gravity.y + spring.spring * squeeze : 0;
    _now.damper = reaches ? std::max({double(spring.damper), spring.spring * step, 0.}) : 0;
}

bool Wheel::BeginSolve(btAlignedObjectArray<btSolverBody>& solverBodies, double step) {
    if (!_body || !_body->IsDynamic() || _body->Rigid().getCompanionId() < 0)
        return false;

    const double inertia = Max(_collider.mass, LeastWheelMass) * _radius * _radius / 2;
    _now = {.step = step,
            .momentum = inertia * _spin + _collider.motorTorque * step,
            .inertia = inertia + Max(_collider.wheelDampingRate, 0) * step,
            .brake = Max(_collider.brakeTorque, 0) * step};
    FindGround(step);
    if (!_ground) {
        LoseGround();
        return true;
    }

    PrepareSpring(step);
    _now.leastRise = *_extension >= 0 ? -*_extension * _ground->touch.normal.dot(_up) / step
                                      : std::min(-BumpRecovery * *_extension / step, FastestBumpRecovery);
    PrepareRows(solverBodies);
    return true;
}

void Wheel::PrepareRows(btAlignedObjectArray<btSolverBody>& solverBodies) {
    const btVector3 normal = _ground->touch.normal;
    const btVector3 forward = _axle.cross(normal).normalized();
    const btVector3 point = _ground->touch.point + _up * _collider.forceAppPointDistance;

    // Light ground counts as immovable: a car would otherwise creep on it.
    Body* ground = _ground->fixture->AttachedBody();
    const bool givesWay = ground && ground->IsDynamic() && ground->Mass() >= _body->Mass() / 2;
    if (givesWay && !ground->IsAwake())
        ground->Wake();
    const int groundIndex = givesWay ? ground->Rigid().getCompanionId() : -1;
    btSolverBody* groundSide = groundIndex >= 0 ? &solverBodies[groundIndex] : nullptr;
    btSolverBody& bodySide = solverBodies[_body->Rigid().getCompanionId()];
    _normal.Begin(bodySide, groundSide, point, normal);
    _forward.Begin(bodySide, groundSide, point, forward);
    _sideways.Begin(bodySide, groundSide, point, normal.cross(forward));

    const btVector3 velocity = _body->VelocityBeforeStep(point) - (givesWay ? ground->VelocityBeforeStep(point) : Zero);
    const double groundSpeed = (velocity - normal * velocity.dot(normal)).length();
    const double pace = std::max({groundSpeed, std::abs(_spin * _radius), RestSpeed});
    _now.forwardGrip = PeakGrip(_collider.forwardFriction, _hit.forwardSlip);
    _now.sidewaysGrip = PeakGrip(_collider.sidewaysFriction, _hit.sidewaysSlip);
    _now.forwardGive = Max(_collider.forwardFriction.extremumSlip, 0) * pace;
    _now.sidewaysGive = Max(_collider.sidewaysFriction.extremumSlip, 0) * pace;
    _now.springYield = 1 + _now.step * _now.damper * _normal.Response();
    _now.spunResponse = _forward.Response() + _radius * _radius / _now.inertia;
    _now.freeTreadSpeed = TreadSpeed(0);
}

double Wheel::TreadSpeed(double braking) const {
    return _radius * (_now.momentum + braking) / _now.inertia;
}

void Wheel::SolveSpring() {
    if (!_ground)
        return;
    const double rise = _normal.FreeSpeed();
    const double spring = _now.step * (_now.springForce - _now.damper * rise) / _now.springYield;
    const double bumpStop = (_now.leastRise - rise) / _normal.Response();
    _normal.SetImpulse(std::max({0., spring, bumpStop}));
}

void Wheel::SolveSideways() {
    if (!_ground)
        return;
    _sideways.SetImpulse(TyreImpulse(-_sideways.FreeSpeed(), _sideways.Response(), _now.sidewaysGrip * _normal.impulse,
                                     _now.sidewaysGive));
}

void Wheel::SolveForward() {
    if (!_ground)
        return;
    const double speed = _forward.FreeSpeed();
    const double most = _now.forwardGrip * _normal.impulse;
    double treadSpeed = _now.freeTreadSpeed;
    if (_now.brake > 0) {
        const double locked = TyreImpulse(-speed, _forward.Response(), most, _now.forwardGive);
        const double braking = _radius * locked - _now.momentum;
        if (std::abs(braking) <= _now.brake)
            return _forward.SetImpulse(locked);
        treadSpeed = TreadSpeed(std::copysign(_now.brake, braking));
    }
    _forward.SetImpulse(TyreImpulse(treadSpeed - speed, _now.spunResponse, most, _now.forwardGive));
}

void Wheel::EndSolve() {
    const double momentum = _now.momentum - _radius * _forward.impulse;
    _spin = Snapped((momentum - std::clamp(momentum, -_now.brake, _now.brake)) / _now.inertia);
    _spinAngle = std::remainder(_spinAngle + _spin * _now.step, SIMD_2_PI);
    if (!_ground)
        return;

    // The body moves on after the ray was cast; the model should meet the ground where the step ends.
    _grounded = *_extension <= _travel || _normal.impulse > 0;
    *_extension += _normal.Speed() * _now.step / _ground->touch.normal.dot(_up);

    const double forward = _forward.Speed();
    const double sideways = _sideways.Speed();
    const double tread = _spin * _radius;
    const double pace =
        std::max({std::sqrt(forward * forward + sideways * sideways), std::abs(tread), ReportedSlipSpeed});
    _hit = {.collider = _ground->fixture->Owner(),
            .point = FromBullet(_ground->touch.point),
            .normal = FromBullet(_ground->touch.normal),
            .forwardSlip = float(Snapped((tread - forward) / pace)),
            .sidewaysSlip = float(Snapped(sideways / pace)),
            .force = float(_normal.impulse / _now.step)};
}

void Wheel::LoseGround() {
    _ground.reset();
    _grounded = false;
    _hit = {};
    _normal.impulse = _forward.impulse = _sideways.impulse = 0;
}

}  // namespace engine::physics
