/*
 * Drives a car in the player's place. Enabling it saves the car's steering speeds and aids and
 * sets the driver's own, and disabling it puts them back. In between, each physics step refreshes
 * the destination and the controls at their own intervals, checks whether the car is stuck,
 * smooths the inputs and writes them over the car's input component. Recovery from being stuck
 * runs beside this as a task and shares reverseNow with it.
 */
#include "vehicle_control/ai/Zelk_AI.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scene.h"
#include "vehicle/aids/Zelk_Input.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/drivetrain/Zelk_Axle.h"
#include "vehicle/drivetrain/Zelk_Axles.h"
#include "vehicle/drivetrain/Zelk_Gearbox.h"
#include "vehicle_control/ai/Zelk_AIDynamicObstacleAvoidance.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

using namespace engine;

namespace {

constexpr float DriverSteerSpeed = 10;
constexpr float StuckBelowSpeed = 2;  ///< km/h
constexpr float StuckFromThrottle = 0.3f;
constexpr float ReverseSeconds = 1.5f;

void ConfigureAgent(NavAgent& agent) {
    agent.radius = 1.2f;
    agent.height = 3;
    agent.speed = 60;
    agent.acceleration = 40;
    agent.angularSpeed = 720;
}

}  // namespace

void Zelk_AI::TakeAddonSlot(Zelk_OtherAddons& addons) {
    addons.SetAI(this);
}

// Prefers an agent already among the children, even an inactive one, whose object it switches on,
// and otherwise adds one. OnStart configures it again, since one that was found may carry other
// settings.
NavAgent& Zelk_AI::Agent() {
    if (agent)
        return *agent;
    agent = Owner().GetInChildren<NavAgent>(Inactive::Include);
    if (agent)
        agent->Owner().SetActive(true);
    else
        agent = Owner().AddChild("Agent").Add<NavAgent>(ConfigureAgent);
    return *agent;
}

void Zelk_AI::OnStart() {
    ConfigureAgent(Agent());
}

void Zelk_AI::OnEnable() {
    Zelk_Addon::OnEnable();
    BehaviorChanged();
    ResetSmoothingState();
    destinationUpdateTimer = controlsUpdateTimer = 0;
    if (!waypointsContainer)
        waypointsContainer = Scene::Find<Zelk_AIWaypointsContainer>(Inactive::Include);
    TakeOverCar();
    if (!obstacleAvoidance)
        obstacleAvoidance = Owner().GetOrAdd<Zelk_AIDynamicObstacleAvoidance>();
}

void Zelk_AI::OnDisable() {
    Zelk_Addon::OnDisable();
    HandBackCar();
}

/// The driver steers faster than a player's hands, and without their aids.
void Zelk_AI::TakeOverCar() {
    Zelk_CarController& car = Car();
    car.externalControl = true;
    if (Zelk_Axles* axles = car.AxleManager()) {
        // Each axle is stored with its own speed, so axles that differ get their own values back.
        for (Zelk_Axle* axle : axles->Axles()) {
            if (axle)
                defaultSteerSpeedOfAxle.push_back({axle, std::exchange(axle->steerSpeed, DriverSteerSpeed)});
        }
    }
    if (Zelk_Input* input = car.Inputs()) {
        defaultInputStates = {.autoReverse = std::exchange(input->autoReverse, false),
                              .inverseThrottleBrakeOnReverse =
                                  std::exchange(input->inverseThrottleBrakeOnReverse, true),
                              .counterSteering = std::exchange(input->counterSteering, false),
                              .steeringLimiter = std::exchange(input->steeringLimiter, false)};
    }
}

void Zelk_AI::HandBackCar() {
    // Emptying the list as it is read means a second call restores nothing and the next takeover
    // starts afresh. The axles come before the check for a car because they are held by their own
    // references.
    for (const SavedAxle& saved : std::exchange(defaultSteerSpeedOfAxle, {})) {
        if (saved.axle)
            saved.axle->steerSpeed = saved.steerSpeed;
    }
    // Empty if the car had no input component at takeover, in which case its aids are left as they
    // are.
    const std::optional<SavedAids> aids = std::exchange(defaultInputStates, std::nullopt);
    Zelk_CarController* car = CarController();
    if (!car)
        return;
    car->externalControl = false;
    if (Zelk_Input* input = car->Inputs(); input && aids) {
        input->autoReverse = aids->autoReverse;
        input->inverseThrottleBrakeOnReverse = aids->inverseThrottleBrakeOnReverse;
        input->counterSteering = aids->counterSteering;
        input->steeringLimiter = aids->steeringLimiter;
    }
}

void Zelk_AI::BehaviorChanged() {
    // Clears what the old behaviour left in the speed control, so that its built-up error doesn't
    // push the new one.
    stopNow = reverseNow = brakingLatch = false;
    pidIntegral = lastSpeedError = 0;
    oldBehavior = behaviour;
    if (FollowsWaypoints())
        currentWaypointIndex = GetClosestWaypoint();
}

void Zelk_AI::OnPhysicsStep() {
    NavAgent& planner = Agent();
    // Compared on each step, so other code may simply assign `behaviour`.
    if (behaviour != oldBehavior)
        BehaviorChanged();

    destinationUpdateTimer += Time::PhysicsStep();
    controlsUpdateTimer += Time::PhysicsStep();
    if (destinationUpdateTimer >= destinationUpdateInterval) {
        destinationUpdateTimer = 0;
        UpdateDestination();
    } else {
        // The car moves by its own physics, so between updates the planner is told where it really
        // is.
        planner.SetNextPosition(Owner().Position());
    }
    if (controlsUpdateTimer >= controlsUpdateInterval) {
        controlsUpdateTimer = 0;
        ComputeControls();
    }

    HandleStuckVehicle();
    CheckOverridedInputs();
    // Runs on every step, not just when the controls are computed, so the inputs keep moving
    // towards their targets between those updates.
    SmoothInputs();
    if (Zelk_Input* input = Car().Inputs())
        input->OverrideInputs(inputs);
}

void Zelk_AI::HandleStuckVehicle() {
    const Zelk_CarController& car = Car();
    if (!car.canControl || !checkStuck) {
        stuckTimer = 0;
        return;
    }
    // Time spent backing up doesn't count as being stuck again.
    if (reverseNow)
        stuckTimer = 0;
    // The throttle condition keeps a driver who waits or brakes on purpose from counting as stuck:
    // at 1 km/h, a throttle of 0.5 counts and 0.1 doesn't.
    if (car.direction == 1 && car.absoluteSpeed() < StuckBelowSpeed && inputs->throttleInput >= StuckFromThrottle)
        stuckTimer += Time::PhysicsStep();
    if (stuckTimer > StuckSeconds) {
        stuckTimer = 0;
        FixStuckAsync();
    }
}

/// While `reverseNow` holds the driver brakes fully, which the automatic reverse turns into backing up.
Task<> Zelk_AI::FixStuckAsync() {
    const Ref<Zelk_Input> input = Car().Inputs();
    // The input is tested first, so a car without one doesn't leave fixStuckInProgress set. The
    // exchange then turns away a second call while the first still waits.
    if (!input || std::exchange(fixStuckInProgress, true))
        co_return;
    // TakeOverCar switched the automatic reverse off, so it has to be on for as long as the driver
    // backs up.
    input->autoReverse = reverseNow = true;
    co_await Seconds(ReverseSeconds);

    // The step goes on running during the wait, so the driver can be disabled or the input
    // destroyed by now, and both are checked again.
    fixStuckInProgress = reverseNow = false;
    // A car that was handed back meanwhile has its own setting again.
    if (input && IsActiveAndEnabled())
        input->autoReverse = false;
    if (Zelk_Gearbox* gearbox = Car().Gearbox(); gearbox && gearbox->Owner().ActiveInHierarchy())
        gearbox->ShiftToGear(0);
}
