#pragma once

#include "engine/scene/Resources.h"

namespace engine {
struct Material;
}

/// How the guidance chevrons look. Lengths are metres.
struct RaceChevronPathIndicatorConfig : engine::Asset {
    int segmentCount = 5;  ///< strips, one for each piece of the path
    float width = 3;
    int startAheadWaypoints = 0;  ///< from the player's current waypoint to the first strip
    float groundOffset = 0.05f;
    float raycastUp = 2;
    float raycastDown = 10;
    engine::LayerMask groundMask = ~engine::LayerMask::Of(engine::Layers::IgnoreRaycast);
    std::shared_ptr<engine::Material> segmentMaterial;  ///< without one nothing is drawn
    float metersPerChevronTile = 6;
    float scrollSpeed = 0;                   ///< tiles a second; below 0 the picture runs forwards
    bool disablePeltoArrowIndicator = true;  ///< for as long as the indicator is enabled
    float fadeInSeconds = 0.15f;
    float fadeOutSeconds = 0.25f;
    FIELDS(RaceChevronPathIndicatorConfig, segmentCount, width, startAheadWaypoints, groundOffset, raycastUp,
           raycastDown, groundMask, segmentMaterial, metersPerChevronTile, scrollSpeed, disablePeltoArrowIndicator,
           fadeInSeconds, fadeOutSeconds)
};
