/*
 * Builds everything above the belt line: windows, posts and roof. `HalfWidthAt`, `OnPillar` and
 * `OnScreen` turn a height, 0 at the belt and 1 at the eaves, into points on the body, and the
 * parts take their edges from these, which is why they meet. Windows are drawn as flat outlines,
 * and `Glaze` lays them onto the car through a `place` function. `Shell` gathers the parts and
 * leaves out the bays that are doors.
 */
#include "content/models/car/Glasshouse.h"

#include "content/models/car/Coachwork.h"
#include "engine/geometry/Shapes.h"

#include <optional>

using namespace engine;
using namespace engine::Shapes;

namespace Tavrin::Models {
namespace {

// Taken off the roof height in `Eaves` and given back by the dome, so the middle of the roof
// reaches exactly the style's height.
constexpr float RoofCrown = 0.065f;
constexpr float FrameDepth = 0.022f;
constexpr Surface Lining = Palette::Headlining.Shaded(0.85f);
constexpr Surface DarkGlass = Coat(0x1f2c38, Finish::Gloss);

/// A window in its frame, drawn flat and then laid onto the car.
struct Window {
    Contour corners;  ///< lower left, lower right, upper right, upper left
    // Width of the painted frame; `Glaze` insets the bead and the pane further from it.
    float margin = 0.035f;
    std::optional<Surface> rim = Lining;  ///< covers its outer edge, where that shows
    int bends = 1;                        ///< pieces along the top and bottom edges
    Vec3 outward;
    std::function<Vec3(Vec2)> place;

    /// The first half of the result runs along the bottom, the second back along the top.
    Contour Loop(float inset, float radius, int cornerSteps) const {
        // The index test below relies on `cornerSteps + 1` points for each corner, starting at the
        // lower left.
        const Contour rounded = Rounded(Inset(corners, inset), radius, cornerSteps);
        Contour loop;
        for (std::size_t i = 0; i < rounded.size(); ++i) {
            loop.push_back(rounded[i]);
            // True at the last point of the lower left and upper right corners, where the bottom
            // and top edges begin. With two corner steps these are points 2 and 8 of 12, so `i +
            // 1` stays in range. The short sides get no extra points.
            const bool startsLongEdge = int(i) % (2 * cornerSteps + 2) == cornerSteps;
            for (int bend = 1; startsLongEdge && bend < bends; ++bend)
                loop.push_back(Lerp(rounded[i], rounded[i + 1], float(bend) / bends));
        }
        return loop;
    }

    Path Placed(const Contour& loop, float proud) const {
        Path path;
        for (Vec2 point : loop)
            path.push_back(place(point) + outward * proud);
        return path;
    }
};

Shape Glaze(const Window& window, const BodyStyle& style) {
    const int steps = style.cheap ? 1 : style.windowCornerSteps;
    // Even the nearly square outer edge is rounded, with the same number of steps. All four loops
    // thus have equal point counts, and `ring` can join them point to point.
    const Contour edge = window.Loop(0, 0.002f, steps);
    const Contour opening = window.Loop(window.margin, 0.055f, steps);
    const Contour bead = window.Loop(window.margin + 0.009f, 0.05f, steps);
    const Contour pane = window.Loop(window.margin + 0.018f, 0.045f, steps);
    const auto ring = [&](const Contour& outer, float outerProud, const Contour& inner, float innerProud) {
        return Skin({window.Placed(outer, outerProud), window.Placed(inner, innerProud)}, Ends::Joined, 60);
    };

    const Path glass = window.Placed(pane, -0.006f);
    const std::size_t half = glass.size() / 2;
    // The second half runs back along the top, so it is reversed to put both rows in the same
    // direction. Otherwise the pane would cross itself.
    Shape shape = Skin({Path(glass.begin(), glass.begin() + half), Path(glass.rbegin(), glass.rbegin() + half)});
    // Which way the outline winds on the car depends on `place`. The pane's first normal tells,
    // read before any ring is added, and the whole window is flipped at the end if it faces
    // inward.
    const bool facesOut = Dot(shape.vertices.front().normal, window.outward) > 0;
    shape.Paint(style.cheap ? DarkGlass : Palette::Glass);
    shape += ring(edge, 0, opening, 0).Paint(Palette::Bodywork);
    if (style.cheap) {
        shape += ring(opening, 0, pane, -0.006f).Paint(style.Trim());
    } else {
        shape += ring(opening, 0, bead, 0.005f).Paint(style.Trim());
        shape += ring(bead, 0.005f, pane, -0.006f).Paint(Palette::Rubber);
        shape += ring(pane, -0.006f, edge, -FrameDepth).Paint(Lining);
        // Closes the gap between the lining's outer edge and the painted face.
        if (window.rim)
            shape += ring(edge, -FrameDepth, edge, 0).Paint(*window.rim);
    }
    return facesOut ? shape : shape.Flip();
}

/// 1 in the middle, falling ever more steeply to 0 at -1 and 1.
float Dome(float t, float flatness) {
    // Max keeps the base from going below 0, where a fractional power gives NaN. With a flatness
    // of 3, halfway out still gives about 0.92.
    return std::pow(Max(1 - std::pow(Abs(t), flatness), 0), 0.6f);
}

}  // namespace

float Glasshouse::Eaves() const {
    return _style.roof - RoofCrown;
}

float Glasshouse::HalfWidthAt(float height) const {
    return _style.halfWidth - Coachwork::ShoulderInset - _style.tumblehome * height;
}

// Unclamped because `Posts` asks for a height of -0.04, to start its corner posts below the belt.
Vec3 Glasshouse::OnPillar(const Pillar& pillar, float height) const {
    return {HalfWidthAt(height), LerpUnclamped(_style.belt, Eaves(), height),
            LerpUnclamped(pillar.atBelt, pillar.atRoof, height)};
}

Vec3 Glasshouse::OnScreen(const Pillar& pillar, float across, float height) const {
    const Vec3 side = OnPillar(pillar, height);
    // 1 at the centre line and 0 at both sides, so the bow and the crown vanish where the screen
    // meets its pillars. The crown also fades toward the eaves. Sign bows the front screen forward
    // and the rear one backward, which needs their belt positions on opposite sides of z = 0.
    const float middle = 1 - across * across;
    return {side.x * across, side.y + (Coachwork::DeckCrown * middle - 0.008f) * (1 - height),
            side.z + Sign(pillar.atBelt) * Coachwork::ScreenBow * middle};
}

Shape Glasshouse::Screen(const Pillar& pillar) const {
    const Vec3 slope = OnScreen(pillar, 0, 1) - OnScreen(pillar, 0, 0);
    const float length = Length(slope), bottom = HalfWidthAt(0), top = HalfWidthAt(1);
    // At right angles to the slope in the car's middle plane. Sign turns it backward for the rear
    // screen, and it points upward for both.
    const Vec3 outward = Normalized(Vec3(0, -slope.z, slope.y)) * Sign(pillar.atBelt);
    // Dividing by the half width at the same height sends the slanting sides of the flat outline
    // to exactly -1 and 1, onto the pillars.
    const auto place = [&](Vec2 at) { return OnScreen(pillar, at.x / HalfWidthAt(at.y / length), at.y / length); };
    return Glaze({.corners = {{-bottom, 0}, {bottom, 0}, {top, length}, {-top, length}},
                  .margin = 0.03f,
                  .bends = _style.cheap ? 4 : 8,
                  .outward = outward,
                  .place = place},
                 _style);
}

Shape Glasshouse::SideBay(int bay) const {
    // Bay n lies between pillars n and n + 1, so a style needs one more pillar than bays.
    const Pillar& front = _style.pillars[bay];
    const Pillar& rear = _style.pillars[bay + 1];
    if (_style.bays[bay] == Bay::Panel) {
        Shape panel = Quad(OnPillar(rear, 0), OnPillar(rear, 1), OnPillar(front, 1), OnPillar(front, 0));
        const Shape lining = Shape(panel).Facing(Axis::Left).Move(-0.012f, 0, 0).Paint(Lining);
        panel.Facing(Axis::Right).Paint(Palette::Bodywork);
        return _style.cheap ? panel : panel.Subdivide(0.6f).Add(lining);
    }
    // Only a door in the full form is cut back from its pillars. Its edge then shows, and so it
    // gets a rim.
    const float gap = _style.bays[bay] == Bay::Door && !_style.cheap ? Coachwork::Gap : 0;
    const float rise = Eaves() - _style.belt;
    // The flat x is the car's z. Seen from the right, the front is to the right, so the outline
    // starts at the rear pillar.
    const auto place = [&](Vec2 at) { return Vec3(HalfWidthAt(at.y / rise), _style.belt + at.y, at.x); };
    return Glaze({.corners = {{rear.atBelt + gap, 0},
                              {front.atBelt - gap, 0},
                              {front.atRoof - gap, rise},
                              {rear.atRoof + gap, rise}},
                  .margin = 0.024f,
                  .rim = gap > 0 ? std::optional(Palette::Bodywork.Shaded(0.5f)) : std::nullopt,
                  .outward = Normalized(Vec3(rise, _style.tumblehome, 0)),
                  .place = place},
                 _style);
}

/// Where a door shuts against a fixed side behind it: the side's front edge, and a strip behind the door's edge, so
/// that the shut line reads dark instead of showing the cabin through it.
Shape Glasshouse::ShutEdge(const Pillar& pillar) const {
    const Vec3 inward(-FrameDepth, 0, 0), forward(0, 0, 0.015f);
    const Vec3 foot = OnPillar(pillar, 0) + inward, head = OnPillar(pillar, 1) + inward;
    Shape edge = Quad(foot - inward, head - inward, head, foot).Facing(Axis::Forward);
    edge += Quad(foot + forward, head + forward, head, foot).Facing(Axis::Right);
    return edge.Paint(Palette::Bodywork.Shaded(0.5f));
}

/// The right side's corner posts, and the posts that its doors shut against.
Shape Glasshouse::Posts() const {
    Shape posts;
    for (const Pillar& pillar : {_style.pillars.front(), _style.pillars.back()}) {
        const Vec3 inward(-0.016f, 0, 0);
        posts += Rod(OnPillar(pillar, -0.04f) + inward, OnPillar(pillar, 1) + inward, 0.02f, _style.cheap ? 5 : 8)
                     .Paint(Palette::Bodywork);
        // The lining post sits further in, and Sign shifts it toward the middle of the cabin at
        // either end.
        const Vec3 inside(-0.028f, -0.008f, -0.012f * Sign(pillar.atBelt));
        if (!_style.cheap)
            posts += Rod(OnPillar(pillar, 0) + inside, OnPillar(pillar, 1) + inside, 0.021f, 6).Paint(Lining);
    }
    for (std::size_t bay = 0; !_style.cheap && bay < _style.bays.size(); ++bay) {
        if (_style.bays[bay] != Bay::Door)
            continue;
        const Pillar& pillar = _style.pillars[bay + 1];
        const Vec3 inward(-0.048f, 0, 0), foot = OnPillar(pillar, 0) + inward;
        // A pillar that comes down within a wheel arch has its lower post cut short above the
        // wheel. With the axle at 1.25 and an arch of 0.35, a foot at z = -1 is 0.25 away and
        // stops 0.22 under the belt; others go down to the sill.
        const float floor = Abs(Abs(foot.z) - _style.axle) < _style.ArchRadius() ? _style.belt - 0.22f : _style.sill;
        posts += Beam(foot, OnPillar(pillar, 1) + inward, {0.04f, 0.04f}).Paint(Lining);
        posts += Beam({foot.x, floor + 0.02f, foot.z}, foot, {0.05f, 0.07f}).Paint(Palette::Vinyl.Shaded(0.55f));
        // Between two doors, or behind a last one, there is no fixed side whose edge could show.
        if (bay + 1 < _style.bays.size() && _style.bays[bay + 1] != Bay::Door)
            posts += ShutEdge(pillar);
    }
    return posts;
}

Shape Glasshouse::Roof() const {
    const Pillar& front = _style.pillars.front();
    const Pillar& rear = _style.pillars.back();
    // A longer roof gets a higher power, 4.2 for a length of 1.2 and 7 for 2, which keeps its
    // middle flat and the bend near the ends.
    const float lengthFlatness = 3.5f * (front.atRoof - rear.atRoof);
    const auto dome = [&](float crown, int steps) {
        return Sheet(steps, steps, [&](float u, float v) {
            // Sines crowd the rows toward the edges, where the roof bends.
            const float across = std::sin((u - 0.5f) * Pi), along = std::sin((v - 0.5f) * Pi);
            // Both ends use the screens' own top edges. The dome is 0 along the whole border, so
            // the roof meets them without a step.
            const Vec3 flat = Lerp(OnScreen(rear, across, 1), OnScreen(front, across, 1), along / 2 + 0.5f);
            return flat + Axis::Up * (crown * Dome(across, 3) * Dome(along, lengthFlatness));
        });
    };
    // Left to right along the front and back along the rear, so that the joined tube goes round
    // the roof once.
    Path eaves;
    for (float across : Spaced(-1, 1, _style.cheap ? 4 : 8))
        eaves.push_back(OnScreen(front, across, 1));
    for (float across : Spaced(1, -1, _style.cheap ? 4 : 8))
        eaves.push_back(OnScreen(rear, across, 1));

    Shape roof = dome(RoofCrown, _style.cheap ? 6 : 12).Paint(Palette::Bodywork);
    roof += Tube(eaves, 0.011f, _style.cheap ? 3 : 5, Ends::Joined).Paint(_style.Trim());
    if (!_style.cheap)
        roof += dome(RoofCrown / 2, 6).Move(0, -0.006f, 0).Flip().Paint(Palette::Headlining);
    return roof;
}

Shape Glasshouse::Shell() const {
    Shape side = Posts();
    for (std::size_t bay = 0; bay < _style.bays.size(); ++bay) {
        if (_style.bays[bay] != Bay::Door)
            side += SideBay(int(bay));
    }
    // Only the sides are mirrored. Screens and roof already span the full width and would be
    // doubled if they were in `side`.
    return OnBothSides(side).Add(Screen(_style.pillars.front())).Add(Screen(_style.pillars.back())).Add(Roof());
}

}  // namespace Tavrin::Models
