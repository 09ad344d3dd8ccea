#pragma once

#include "content/models/CarLayout.h"
#include "content/models/car/Coachwork.h"

namespace Tavrin::Models {

/// Makes what is screwed onto the outside of a body, in car space. A piece of a pair is the right one.
class Fittings {
public:
    explicit Fittings(const BodyStyle& style) : _style(style), _coachwork(style) {}

    engine::Shape Headlight() const;
    engine::Shape TailLight() const;
    engine::Shape FrontBumper() const;
    engine::Shape RearBumper() const;
    /// The silencer and the tail pipe.
    engine::Shape Exhaust() const;
    /// All that stays on but the rear plate: grille, front indicators, mirrors, wipers.
    engine::Shape Fixed() const;
    /// In its place on the tail. Apart from the rest, so that a car may keep its lettering out of any coarser form.
    engine::Shape RearPlate() const;

    /// The style's sizes and places, with a solid hull.
    CarLayout Layout() const;

private:
    float BumperHeight() const;
    engine::Vec3 HeadlampCenter() const;
    engine::Vec3 IndicatorCenter() const;
    engine::Vec3 TailLightCenter() const;
    engine::Vec3 ExhaustMouth() const;
    /// Nothing in the cheap form.
    float Bevel(float size) const { return _style.cheap ? 0 : size; }

    engine::Shape RoundLamp(float radius) const;
    engine::Shape Lens(engine::Vec2 size, engine::Surface surface) const;
    engine::Shape Bumper(float end) const;
    engine::Shape Plate() const;
    engine::Shape Grille() const;
    engine::Shape Sockets() const;
    engine::Shape Mirror() const;
    engine::Shape Wipers() const;

    const BodyStyle& _style;
    Coachwork _coachwork;
};

}  // namespace Tavrin::Models
