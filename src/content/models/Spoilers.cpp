/*
 * Builds the spoilers in a frame where z runs forward and y = 0 is the deck, with feet that reach
 * down to Footing. The ducktail is one extruded profile, while both wings are an Aerofoil raised
 * onto a mirrored pair of Struts.
 */
#include "content/models/Spoilers.h"

#include "engine/geometry/Shapes.h"

using namespace engine;
using namespace engine::Shapes;

namespace Tavrin::Models {
namespace {

/// Feet and skirts reach this far down, since a deck falls away toward its sides.
constexpr float Footing = -0.045f;

// The section is drawn for a chord of 1 and then scaled, so its height grows with the chord: at
// 0.24 the trailing edge, 0.16 up in the section, rises 0.038 m.
Shape Aerofoil(float chord, float width) {
    const Contour section{{0.5f, 0},      {0.42f, 0.05f},  {0.1f, 0.06f},  {-0.5f, 0.16f},
                          {-0.5f, 0.13f}, {-0.1f, -0.03f}, {0.35f, -0.06f}};
    return ExtrudeAcross(section, 1).Scale({width, chord, chord});
}

Shape Struts(float height, float x, float thickness) {
    const Contour side{{0.08f, Footing}, {0.0f, height}, {-0.08f, height}, {-0.05f, Footing}};
    return ExtrudeAcross(side, thickness, 0.003f).Move(x, 0, 0).MirrorCopyX();
}

}  // namespace

Shape SpoilerShape(SpoilerStyle style, float width) {
    switch (style) {
    case SpoilerStyle::Ducktail: {
        const Contour side{{0.14f, Footing}, {0.1f, -0.005f},   {-0.02f, 0.025f},
                           {-0.13f, 0.085f}, {-0.145f, 0.075f}, {-0.1f, Footing}};
        return ExtrudeAcross(side, width, 0.004f).Paint(Palette::Bodywork);
    }
    case SpoilerStyle::Wing:
        // The lift of 0.11 must equal the height given to Struts, or the blade parts from its
        // supports.
        return Aerofoil(0.24f, width)
            .Move(0, 0.11f, -0.04f)
            .Add(Struts(0.11f, width * 0.38f, 0.04f))
            .Paint(Palette::Bodywork);
    case SpoilerStyle::RaceWing:
        break;
    }
    // RaceWing breaks out of the switch to here. At the default width the blade spans 1.44 m, but
    // the struts follow width itself and stand at x = 0.36.
    const float span = width * 1.2f;
    const Contour endPlate =
        Rounded(Contour{{0.13f, -0.05f}, {0.1f, 0.04f}, {-0.19f, 0.1f}, {-0.19f, -0.05f}}, 0.02f, 2);
    Shape wing = Aerofoil(0.3f, span).Paint(Palette::Black);
    wing += ExtrudeAcross(endPlate, 0.012f).Move(span / 2, 0, 0).MirrorCopyX().Paint(Palette::Bodywork);
    return wing.Move(0, 0.27f, -0.04f).Add(Struts(0.27f, width * 0.3f, 0.012f).Paint(Palette::Aluminium));
}

}  // namespace Tavrin::Models
