#pragma once

#include "content/models/Palette.h"

namespace Tavrin::Models {

/// A line across the side of the cabin, by its z at the belt and at the roof.
struct Pillar {
    float atBelt = 0;
    float atRoof = 0;
};

/// The side of the cabin between two pillars.
enum class Bay { Door, Window, Panel };

enum class HeadlampStyle { TwinRound, Round, Oblong };

/// The proportions from which a car is built, in metres in car space. The defaults are the saloon's.
struct BodyStyle {
    float nose = 2;  ///< z of the front panel
    float tail = -2.2f;
    float halfWidth = 0.81f;
    float sill = 0.25f;  ///< y of the body's lower edge
    float belt = 0.93f;  ///< y at which the windows begin
    float roof = 1.46f;
    float noseDrop = 0.07f;  ///< how far the hood falls toward the nose
    float tailDrop = 0.035f;
    float tumblehome = 0.13f;  ///< how far the side windows lean in

    float axle = 1.25f;  ///< z of the front axle; the rear one is opposite
    float wheelRadius = 0.32f;
    float wheelWidth = 0.19f;

    /// From the windscreen to the rear window, with one bay between each two.
    std::vector<Pillar> pillars{{0.72f, 0.3f}, {-0.28f, -0.3f}, {-1.1f, -0.88f}, {-1.44f, -1.06f}};
    std::vector<Bay> bays{Bay::Door, Bay::Door, Bay::Panel};

    HeadlampStyle headlamps = HeadlampStyle::TwinRound;
    bool chromeTrim = true;  ///< or black
    const char* plate = "TV 1974";
    const char* badge = "DELUXE";
    int windowCornerSteps = 3;
    bool cheap = false;  ///< few faces, no inside, dark windows

    float Cowl() const { return pillars.front().atBelt; }
    float CabinEnd() const { return pillars.back().atBelt; }
    bool HasHood() const { return nose - Cowl() > 0.5f; }
    bool HasTrunk() const { return CabinEnd() - tail > 0.5f; }
    float ArchRadius() const { return wheelRadius + 0.07f; }
    /// x of the centre of a right wheel.
    float HalfTrack() const { return halfWidth - wheelWidth / 2 - 0.012f; }
    /// x of the inner wall of a right wheel's well.
    float WellWall() const { return halfWidth - wheelWidth - 0.1f; }
    engine::Surface Trim() const { return chromeTrim ? Palette::Chrome : Palette::Black; }
};

enum class Side { Left, Right };

/// Takes a piece that was built for the right side to the wanted one. Its indicators follow.
engine::Shape OnSide(Side side, engine::Shape right);
engine::Shape OnBothSides(const engine::Shape& right);

/// A mirror's glass, upright and facing -z: the pale sky that it catches above and the darker road below, so that it
/// reads as a mirror and not as a grey slab.
engine::Shape MirrorGlass(engine::Vec2 size);

}  // namespace Tavrin::Models
