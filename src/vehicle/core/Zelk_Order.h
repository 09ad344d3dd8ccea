#pragma once

/// When each class of the vehicle family runs: `static constexpr int ExecutionOrder = Zelk_Order::Engine;`
///
/// A press reaches the car in the frame in which it was made, and torque travels from the engine to the tyres within
/// one physics step. Classes that are not listed run at 0, after the wheels.
namespace Zelk_Order {

enum : int {
    SceneManager = -10000,

    OnScreenControls = -300,
    InputManager,
    Input,

    ComputerDriver,
    Recorder,
    CarController,
    Engine,
    Clutch,
    Gearbox,
    Differential,
    Axle,
    Stability,
    Limiter,
    AeroDynamics,
    Wheel,

    Sound = 100,
};

}  // namespace Zelk_Order
