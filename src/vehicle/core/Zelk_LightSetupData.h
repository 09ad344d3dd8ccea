/*
 * Plain starting values for lamps: intensities, colours and the lens flare switch, all of which
 * can be changed after construction.
 */
#pragma once

#include "engine/core/Fields.h"

/// What a new lamp starts with, for whoever builds a vehicle.
struct Zelk_LightSetupData {
    float defaultIntensityForHeadlights = 2.5f;
    float defaultIntensityForBrakeLights = 1;
    float defaultIntensityForReverseLights = 1;
    float defaultIntensityForIndicatorLights = 1;
    engine::Color headlightColor{1, 1, 0.9f};
    engine::Color brakelightColor{1, 0.1f, 0.05f};
    // Tail lights have a colour here but no intensity of their own.
    engine::Color taillightColor{1, 0.05f, 0.05f};
    engine::Color reverselightColor{0.9f, 1, 1};
    engine::Color indicatorColor{1, 0.5f, 0};
    bool useLensFlares = true;
    // Lists all ten fields by name, so a new one must be added here too.
    FIELDS(Zelk_LightSetupData, defaultIntensityForHeadlights, defaultIntensityForBrakeLights,
           defaultIntensityForReverseLights, defaultIntensityForIndicatorLights, headlightColor, brakelightColor,
           taillightColor, reverselightColor, indicatorColor, useLensFlares)
};
