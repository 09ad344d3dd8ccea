#pragma once

#include "engine/scene/Object.h"

namespace engine {

struct OutlineProfile {
    Color color = Colors::White;
    float width = 3;             ///< pixels on a screen 720 high
    Color fill = Colors::Clear;  ///< laid over the thing itself, by its alpha
    bool seeThrough = true;      ///< also shows where something stands in front
    float pulseRate = 0;         ///< beats a second
    FIELDS(OutlineProfile, color, width, fill, seeThrough, pulseRate)
};

/// While highlighted, draws a line around the enabled renderers on its object and below it.
class Outline : public Component {
public:
    OutlineProfile profile;
    bool highlighted = false;
    FIELDS(Outline, profile, highlighted)
};

}  // namespace engine
