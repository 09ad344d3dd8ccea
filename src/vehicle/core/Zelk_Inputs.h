#pragma once

#include "engine/core/Fields.h"

/// The raw driving commands. Whoever fills a record shares it with the cars that it drives.
struct Zelk_Inputs {
    float throttleInput = 0;    ///< 0..1
    float brakeInput = 0;       ///< 0..1
    float steerInput = 0;       ///< -1 (left) .. 1 (right)
    float handbrakeInput = 0;   ///< 0..1
    float clutchInput = 0;      ///< 0..1
    float nosInput = 0;         ///< 0..1
    engine::Vec2 mouseInput{};  ///< the camera's look input
    FIELDS(Zelk_Inputs, throttleInput, brakeInput, steerInput, handbrakeInput, clutchInput, nosInput, mouseInput)

    void Clear() { *this = {}; }
};
