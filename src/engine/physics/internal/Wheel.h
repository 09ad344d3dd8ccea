#pragma once

#include "engine/physics/WheelCollider.h"
#include "engine/physics/internal/Simulation.h"
#include "engine/physics/internal/WheelRow.h"

namespace engine::physics {

/// The spring and the tyre of a WheelCollider. Every force is solved implicitly, from the speeds at the step's end, so
/// stiff springs and tyres need no sub-steps, and at rest the tyre becomes static friction.
class Wheel {
public:
    explicit Wheel(WheelCollider& collider) : _collider(collider) {}

    void Enable();
    void Disable();

    void BeginStep();
    /// False when its body takes no part in this step.
    bool BeginSolve(btAlignedObjectArray<btSolverBody>& solverBodies, double step);
    // The parts of an iteration, in this order. Those of wheels on other bodies may come between them, as long as
    // those wheels push no ground.
    void SolveSpring();
    void SolveSideways();
    void SolveForward();
    void EndSolve();
    /// Between BeginSolve and EndSolve.
    const Body* SolvedBody() const { return _body; }
    bool PushesGround() const { return _ground && _normal.PushesGround(); }

    double Spin() const { return _spin; }
    double SpinAngle() const { return _spinAngle; }
    /// How far the wheel hangs below the top of its travel, in metres.
    double Extension() const;
    bool IsGrounded() const { return _grounded; }
    const WheelHit& Hit() const { return _hit; }

private:
    /// What stays the same through one step's iterations.
    struct StepValues {
        double step = 0;
        double springForce = 0;
        double damper = 0;
        double leastRise = 0;  ///< the speed away from the ground that the bump stop demands
        double momentum = 0;   ///< of the spin, with the motor's part
        double inertia = 0;    ///< with the spin's damping
        double brake = 0;      ///< the most angular impulse that it can give
        double forwardGrip = 0;
        double sidewaysGrip = 0;
        double forwardGive = 0;  ///< the sliding speed at which the grip peaks
        double sidewaysGive = 0;
        // Shares of the iterations' sums that the rows' responses fix for the step.
        double springYield = 0;     ///< how much the damper gives way under its own impulse
        double spunResponse = 0;    ///< the tread's response with the wheel free to spin
        double freeTreadSpeed = 0;  ///< of the spin with no brake on
    };

    bool AcceptsValues();
    void FollowMount(const Fixture& fixture);
    void WakeOnChange();
    void StandOnKinematicBody();
    double SprungMass();
    void FindGround(double step);
    void GatherScenery(const Extent& reach);
    void PrepareSpring(double step);
    void PrepareRows(btAlignedObjectArray<btSolverBody>& solverBodies);
    double TreadSpeed(double braking) const;
    void LoseGround();

    WheelCollider& _collider;
    Body* _body = nullptr;  ///< for this step; none when the wheel sits it out
    bool _refused = false;

    btVector3 _mount = Zero;  ///< from the centre of mass, in the body's axes
    btMatrix3x3 _mountAxes = btMatrix3x3::getIdentity();
    double _radius = 0;
    double _travel = 0;
    int _wheelLayout = -1;
    double _massShare = 0;
    double _settingsBefore = 0;

    /// A solid that nothing carries near the wheel and, for a mesh or a height field, its triangles there.
    struct NearbyScenery {
        Fixture* fixture = nullptr;
        bool isTriangleSoup = false;
        Triangles triangles;
    };
    /// The scenery within a box around the wheel's ray, gathered anew when the ray leaves it or the scenery changes.
    /// Entries past the count keep their room for the next gathering.
    std::vector<NearbyScenery> _scenery;
    std::size_t _nearbyCount = 0;
    Extent _sceneryBox;
    std::uint64_t _sceneryVersion = 0;

    std::optional<FixtureHit> _ground;
    btVector3 _up = Up;
    btVector3 _axle = Zero;
    StepValues _now;
    WheelRow _normal;
    WheelRow _forward;
    WheelRow _sideways;

    std::optional<double> _extension;  ///< none before its first step
    double _spin = 0;                  ///< rad/s
    double _spinAngle = 0;
    bool _grounded = false;
    WheelHit _hit;
};

}  // namespace engine::physics
