#pragma once

#include "vehicle/core/Zelk_Settings.h"

/// Writes a behaviour preset into the body and the parts that the vehicle has.
void ApplyBehavior(const Zelk_Settings::BehaviorType& preset, Zelk_CarController& car);
