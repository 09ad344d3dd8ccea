#pragma once

#include "content/models/car/BodyStyle.h"

namespace Tavrin::Models {

/// Builds what stands above a car's belt, in car space: pillars, windows and roof.
class Glasshouse {
public:
    explicit Glasshouse(const BodyStyle& style) : _style(style) {}

    /// All but the doors' windows.
    engine::Shape Shell() const;
    /// One bay of the right side.
    engine::Shape SideBay(int bay) const;

    /// A point on a screen. `across` runs from -1 to 1, `height` from 0 to 1.
    engine::Vec3 OnScreen(const Pillar& pillar, float across, float height) const;

private:
    float Eaves() const;
    float HalfWidthAt(float height) const;
    engine::Vec3 OnPillar(const Pillar& pillar, float height) const;

    engine::Shape Screen(const Pillar& pillar) const;
    engine::Shape Posts() const;
    engine::Shape ShutEdge(const Pillar& pillar) const;
    engine::Shape Roof() const;

    const BodyStyle& _style;
};

}  // namespace Tavrin::Models
