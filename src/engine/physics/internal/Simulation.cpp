#include "engine/physics/internal/Simulation.h"

#include "engine/physics/internal/Joint.h"
#include "engine/physics/internal/Wheel.h"
#include "engine/scene/Loop.h"

#include <fmt/core.h>

namespace engine::physics {

void ReportNotFinite(const Component& component, std::string_view what) {
    Log::Error(fmt::format("Refused a {} that is not finite on {}", what, component.Owner().Path()));
}

Simulation& Simulation::Get() {
    static Simulation& simulation = *new Simulation;  // outlives every static that holds a collider
    return simulation;
}

Simulation::Simulation() {
    // Scripts in a physics step see the objects where the simulation has them, and frame steps where they are shown.
    Loop::Hook(Loop::Stage::Input, [this] { ShowBetweenSteps(1); });
    Loop::Hook(Loop::Stage::Solve, [this] { Step(); });
    Loop::Hook(Loop::Stage::Interpolate, [this] { ShowBetweenSteps(Time::StepFraction()); });
    Loop::Hook(Loop::Stage::Shutdown, [this] { ignoredLayers = {}; });
}

void Simulation::ForgetChanged(Fixture& fixture) {
    std::erase(_changed, &fixture);
}

void Simulation::Refresh() {
    if (_changed.empty())
        return;
    for (Fixture* fixture : _changed)
        fixture->Refresh();
    for (Fixture* fixture : _changed)
        if (Body* body = fixture->AttachedBody())
            body->SettleParts();
    _changed.clear();
    scenery.Balance();
    carriedSolids.Balance();
    triggers.Balance();
}

void Simulation::Add(Body& body) {
    dynamics.world.addRigidBody(&body.Rigid());
    _bodies.push_back(&body);
    _bodiesInOrder = false;
}

void Simulation::Remove(Body& body) {
    for (Joint* joint : joints)
        joint->Release(body);
    dynamics.world.removeRigidBody(&body.Rigid());
    std::erase(_bodies, &body);
}

void Simulation::SortBodies() {
    if (!std::exchange(_bodiesInOrder, true))
        std::ranges::stable_sort(_bodies, {}, &Body::Depth);
}

void Simulation::Step() {
    const float step = Time::PhysicsStep();
    ++steps;
    Refresh();
    SortBodies();
    for (Body* body : _bodies)
        body->BeginStep(step);
    for (Joint* joint : joints)
        joint->BeginStep();
    for (Wheel* wheel : dynamics.solver.wheels)
        wheel->BeginStep();

    dynamics.Step(step);

    for (Body* body : _bodies)
        body->EndStep();
    for (Joint* joint : joints)
        joint->EndStep();
    for (Body* body : _bodies)
        body->ShowStep();

    _contactEvents.Gather(*dynamics.world.getDispatcher());
    Refresh();
    _triggerEvents.Gather(*this);
    _triggerEvents.Deliver();
    _contactEvents.Deliver();
}

void Simulation::ShowBetweenSteps(float fraction) {
    SortBodies();
    for (Body* body : _bodies)
        body->TakeTeleport();
    for (Body* body : _bodies) {
        body->ShowBetweenSteps(fraction);
        body->AcceptCarriedPose();
    }
}

}  // namespace engine::physics
