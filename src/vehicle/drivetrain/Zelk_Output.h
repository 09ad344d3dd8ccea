#pragma once

#include "engine/core/Event.h"
#include "engine/math/Scalar.h"

/// What one part of the drivetrain hands to the next.
struct Zelk_Output {
    float NM = 0;  ///< torque, N m
    float RPM = 0;
};

/// A vehicle's template wires these: `engine.outputEvent.Author(clutch, &Zelk_Clutch::ReceiveOutput);`
using Zelk_Event_Output = engine::Event<const Zelk_Output&>;

/// The speed, in km/h, at which a wheel of that radius rolls.
constexpr float RollingSpeed(float radius, float rpm) {
    constexpr float KmhPerMetreAMinute = 0.06f;
    return radius * 2 * engine::Pi * rpm * KmhPerMetreAMinute;
}
