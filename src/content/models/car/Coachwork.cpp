/*
 * Turns a BodyStyle into painted outer panels, with doors, hood and trunk lid as separate shapes
 * so that they can move. Panels are laid out on a straight bar: OnFlank and OnDeck place a point
 * on its side or top, and Tapered then bends it to the final form. Stations chooses the
 * cross-sections, from which Wall and Deck skin their surfaces. Neighbouring panels meet because
 * they share these functions, the pillar positions and the deck columns, so a change to one of
 * them must reach both sides of a joint. The flank is modelled on the right and mirrored in Shell.
 */
#include "content/models/car/Coachwork.h"

#include "content/models/Lettering.h"
#include "content/models/car/Glasshouse.h"
#include "engine/geometry/Shapes.h"

#include <algorithm>

using namespace engine;
using namespace engine::Shapes;

namespace Tavrin::Models {
namespace {

constexpr float EndRoll = 0.08f;     ///< the length over which the body rounds off toward an end panel
constexpr float SillHeight = 0.08f;  ///< below a door
constexpr float StripDepth = 0.15f;  ///< of the bright strip, below the belt
/// A gap thinner than a pixel flickers, so a shut line is mostly shading that fades out over this width.
constexpr float SeamWidth = 0.012f;
// Applied to the vertices on the shut edge itself. The next station, SeamWidth further in, keeps
// its full colour, and interpolation between the two draws the fade.
constexpr float SeamShade = 0.42f;
constexpr Surface ShutFace = Palette::Bodywork.Shaded(0.5f);
constexpr Surface InnerMetal = Palette::Bodywork.Shaded(0.62f);

/// A hood's ridge fades out toward both of its ends.
float RidgeRise(float along) {
    // The rise is complete a quarter of the way in: at 0.125 the product is 0.5 and the ridge has
    // half its height, and from 0.25 to 0.75 it has all of it.
    return SmoothStep(0, 1, 4 * Min(along, 1 - along));
}

// Gives, for a height, how far the side lies inboard of halfWidth. Section makes one vertex per
// key, so a key added here adds a row to the flank panels. The keys of the detailed profile ascend
// only while the belt is more than 0.4 above the sill.
Curve SideProfile(const BodyStyle& style) {
    const float sill = style.sill, belt = style.belt;
    if (style.cheap)
        return Curve::Linear({{sill, 0.06f},
                              {sill + 0.2f, 0.006f},
                              {belt - StripDepth, 0},
                              {belt - 0.025f, 0.032f},
                              {belt, Coachwork::ShoulderInset}});
    return Curve::Linear({{sill, 0.065f},
                          {sill + SillHeight, 0.032f},
                          {sill + 0.2f, 0.01f},
                          {(sill + belt) / 2, 0},
                          {belt - StripDepth, 0.003f},
                          {belt - 0.065f, 0.018f},
                          {belt - 0.025f, 0.034f},
                          {belt - 0.006f, 0.056f},
                          {belt, Coachwork::ShoulderInset}});
}

}  // namespace

// SideProfile reads the member, as the parameter has been moved from by then. Members are
// initialised in the order of their declaration, so _style must be declared before _inset.
Coachwork::Coachwork(BodyStyle style) : _style(std::move(style)), _inset(SideProfile(_style)) {}

/// The body is laid out as a straight bar; this narrows and rounds it toward both ends.
Vec3 Coachwork::Tapered(Vec3 point) const {
    const bool ahead = point.z > 0;
    const float start = ahead ? _style.Cowl() : _style.CabinEnd();
    const float end = ahead ? _style.nose : _style.tail;
    const float along = InverseLerp(start, end, point.z);
    // Squaring makes the taper start gently at the cabin, and the length factor weakens it on
    // overhangs shorter than 1. Halfway along a longer one it is 0.25, which narrows the body by
    // 1.25 percent.
    const float taper = along * along * Min(Abs(end - start), 1);
    const float nearEnd = Clamp01(1 - Abs(end - point.z) / EndRoll);
    const float roll = nearEnd * nearEnd;

    // Above sill + 0.25 the body is lowered toward the belt, and below it the sill is raised, so
    // both ends close in vertically around that height.
    const float upper = InverseLerp(_style.sill + 0.25f, _style.belt, point.y);
    const float lower = InverseLerp(_style.sill + 0.25f, _style.sill, point.y);
    const float drop = (ahead ? _style.noseDrop : _style.tailDrop) * taper + 0.03f * roll;
    // z must pass through unchanged: Wall recognises shut lines, nose and tail by exact comparison
    // of z.
    return {point.x * (1 - 0.05f * taper - 0.04f * roll), point.y - drop * upper + 0.08f * taper * lower, point.z};
}

Vec3 Coachwork::OnFlank(float z, float y, float proud) const {
    return Tapered({_style.halfWidth - _inset.Evaluate(y) + proud, y, z});
}

Vec3 Coachwork::OnDeck(float across, float z) const {
    // The crown is a parabola across the car: full height in the middle, three quarters of it at
    // 0.5 and nothing at the edges, where across is -1 or 1.
    return Tapered({across * (_style.halfWidth - WallDepth), _style.belt + DeckCrown * (1 - across * across), z});
}

float Coachwork::ArchEdge(float z, float radius, float lowest) const {
    const float offset = Abs(Abs(z) - _style.axle);
    // The tolerance lets a station exactly at the foot of the arc count as inside despite
    // rounding. There the edge is at wheelRadius, and just beyond it drops to lowest.
    if (offset > radius + 0.001f)
        return lowest;
    // With a radius of 0.35 and a wheelRadius of 0.3, a point 0.21 from the axle gives 0.3 + 0.28
    // = 0.58. The inner Max keeps the root's argument from going negative within the tolerance.
    return Max(lowest, _style.wheelRadius + std::sqrt(Max(radius * radius - offset * offset, 0)));
}

float Coachwork::DoorBottom(float z) const {
    // A door that reaches over an arch is cut 0.07 further out than the wing, which leaves room
    // for ArchLip, whose outermost rim is at 0.048.
    return ArchEdge(z, _style.ArchRadius() + 0.07f, _style.sill + SillHeight);
}

/// Where a panel needs cross-sections: close together round the arches and at the ends.
std::vector<float> Coachwork::Stations(float from, float to) const {
    std::vector<float> wanted{_style.nose - EndRoll, _style.tail + EndRoll};
    const float radius = _style.ArchRadius();
    for (float axle : {-_style.axle, _style.axle}) {
        // Only the z of these points is used. Equal angles bunch them near the feet of the arch,
        // where its edge is steepest.
        for (Vec2 point : Arc({axle, 0}, radius, 0, 180, _style.cheap ? 6 : 14))
            wanted.push_back(point.x);
        // Together with the arc's end points these make the drop from wheelRadius to the sill
        // nearly vertical instead of a long slope.
        wanted.insert(wanted.end(), {axle - radius - 0.004f, axle + radius + 0.004f});
    }
    const float doorArch = _style.axle - radius - 0.07f;
    wanted.push_back(0.02f - doorArch);
    if (!_style.cheap) {
        // These serve the shading and the rounded ends: the stations at SeamWidth limit the fade
        // of a shut line, and those close to nose and tail follow the roll in Tapered.
        wanted.insert(wanted.end(), {from + SeamWidth, to - SeamWidth, _style.nose - EndRoll + SeamWidth,
                                     _style.tail + EndRoll - SeamWidth, _style.nose - 0.045f, _style.nose - 0.018f,
                                     _style.tail + 0.045f, _style.tail + 0.018f, -doorArch, -doorArch - 0.025f});
    }
    // Drops what lies outside the panel or so close to its ends that it would make a sliver. The
    // ends themselves are added separately, since Wall needs them exact.
    std::erase_if(wanted, [&](float z) { return z < from + 0.002f || z > to - 0.002f; });
    wanted.push_back(to);
    std::ranges::sort(wanted);

    // For a body 4.4 long the limit is 0.2, so a stretch of 0.5 is split into three. The cheap
    // value is long enough to leave ordinary stretches whole.
    const float longestStep = _style.cheap ? 10 : (_style.nose - _style.tail) / 22;
    std::vector<float> stations{from};
    for (float z : wanted) {
        const std::vector<float> steps = Spaced(stations.back(), z, CeilToInt((z - stations.back()) / longestStep));
        // The first step repeats the station already stored, so it is skipped when others follow
        // it.
        stations.insert(stations.end(), steps.begin() + (steps.size() > 1), steps.end());
    }
    return stations;
}

Path Coachwork::Section(float z, float low, float high) const {
    Path section;
    for (const Curve::Key& level : _inset.Keys())
        section.push_back(OnFlank(z, Clamp(level.time, low, high)));
    return section;
}

/// A piece of the right side, with its thickness.
Shape Coachwork::Wall(float from, float to, const Edge& low, const Edge& high, Surface inside) const {
    std::vector<Path> outer, top, inner, bottom;
    for (float z : Stations(from, to)) {
        const Vec3 innerTop = Tapered({_style.halfWidth - WallDepth, high(z), z});
        const Vec3 innerBottom = Tapered({_style.halfWidth - WallDepth, low(z), z});
        outer.push_back(Section(z, low(z), high(z)));
        top.push_back({outer.back().back(), innerTop});
        inner.push_back({innerTop, innerBottom});
        bottom.push_back({innerBottom, outer.back().front()});
    }
    Shape wall = Skin(outer).Flip().Paint(Palette::Bodywork).DarkenBelow(_style.sill + 0.25f, 0.8f);
    // A top edge under the belt means the piece is a sill below a door, whose top shows when the
    // door opens.
    wall += Skin(top).Flip().Paint(high(from) < _style.belt ? ShutFace : Palette::Bodywork);
    if (_style.cheap)
        return wall;

    // Runs before the inner faces, bottom and end caps are added, so the seam shading touches the
    // outer and top faces alone.
    wall.Recolor([&](const Shape::Vertex& vertex) {
        const float z = vertex.position.z;
        const bool atShutLine = (z == from || z == to) && z != _style.nose && z != _style.tail;
        const bool isSill = high(from) < _style.belt;
        return vertex.color.Shaded(isSill ? 0.8f : atShutLine ? SeamShade : 1);
    });
    wall += Skin(inner).Flip().Paint(inside).DarkenBelow(_style.belt, 0.65f);
    wall += Skin(bottom).Flip().Paint(Palette::Underseal);
    for (std::size_t end : {std::size_t(0), outer.size() - 1}) {
        Path loop = outer[end];
        // No cap is needed at the nose or tail, where EndPanel closes the body.
        if (loop[0].z == _style.nose || loop[0].z == _style.tail)
            continue;
        loop.insert(loop.end(), inner[end].begin(), inner[end].end());
        // Clamped sections hold runs of identical points, which would give the polygon edges of no
        // length.
        loop.erase(std::unique(loop.begin(), loop.end()), loop.end());
        wall += Polygon(loop).Facing(end == 0 ? Axis::Back : Axis::Forward).Paint(ShutFace);
    }
    return wall;
}

Shape Coachwork::Wing(float from, float to) const {
    const Edge arch = [&](float z) { return ArchEdge(z, _style.ArchRadius(), _style.sill); };
    return Wall(from, to, arch, [&](float) { return _style.belt; }, InnerMetal).Add(Strip(from, to));
}

Shape Coachwork::Strip(float from, float to) const {
    from = Max(from, _style.tail + EndRoll);
    to = Min(to, _style.nose - EndRoll);
    // A strip that is very short, or that the clipping has turned inside out, is left out.
    if (to - from < 0.05f)
        return {};
    const float y = _style.belt - StripDepth;
    std::vector<Path> rows;
    // The middle of the three rows stands 0.009 proud, which gives the strip a ridged section.
    for (float z : Spaced(from, to, _style.cheap ? 3 : 6))
        rows.push_back({OnFlank(z, y - 0.011f), OnFlank(z, y, 0.009f), OnFlank(z, y + 0.011f)});
    return Skin(rows, Ends::Open, 90).Facing(Axis::Right).Paint(_style.Trim());
}

Shape Coachwork::ArchLip(float axle) const {
    const auto rim = [&](float beyond, float proud) {
        const float radius = _style.ArchRadius() + beyond;
        Path path{OnFlank(axle + radius, _style.sill, proud)};
        for (Vec2 point : Arc({axle, _style.wheelRadius}, radius, 0, 180, _style.cheap ? 6 : 14))
            path.push_back(OnFlank(point.x, Max(point.y, _style.sill), proud));
        path.push_back(OnFlank(axle - radius, _style.sill, proud));
        return path;
    };
    // From the opening outward: a flat band standing 0.02 proud, then a slope that ends 0.003
    // beneath the panel, so no gap shows along its outer edge.
    Shape lip = Skin({rim(-0.008f, 0.02f), rim(0.014f, 0.02f), rim(0.048f, -0.003f)}, Ends::Open, 60);
    lip.Facing(Axis::Right).Paint(Palette::Bodywork).DarkenBelow(_style.sill + 0.25f, 0.8f);
    return lip += Skin({rim(-0.008f, 0.02f), rim(-0.004f, -0.03f)}).Facing(Axis::Down).Paint(ShutFace);
}

Shape Coachwork::Flank() const {
    const Edge arch = [&](float z) { return ArchEdge(z, _style.ArchRadius(), _style.sill); };
    const Edge underDoor = [&](float z) { return DoorBottom(z) - Gap; };
    Shape flank = ArchLip(_style.axle).Add(ArchLip(-_style.axle));
    // Tracks how far back the flank is finished while the bays are walked from nose to tail. With
    // a nose at 2.1 and one door from 0.7 back to -0.4, the wings cover 2.1 to 0.7 and -0.4 to the
    // tail, and a sill fills the space between.
    float front = _style.nose;
    for (std::size_t bay = 0; bay < _style.bays.size(); ++bay) {
        if (_style.bays[bay] != Bay::Door)
            continue;
        const float from = _style.pillars[bay + 1].atBelt, to = _style.pillars[bay].atBelt;
        // Equal when two doors share a pillar, and then no wing goes between them.
        if (front > to)
            flank += Wing(to, front);
        flank += Wall(from, to, arch, underDoor, InnerMetal);
        front = from;
    }
    return flank += Wing(_style.tail, front);
}

std::vector<float> Coachwork::DeckColumns() const {
    if (_style.cheap)
        return {-1, -0.7f, -0.3f, 0.3f, 0.7f, 1};
    // 0.36 and 0.45 bracket the limit of 0.4 in Deck, so the ridge falls away between them; 0.97
    // confines the seam shading to the edge. The values must stay symmetrical, because EndPanel
    // walks them negated.
    return {-1, -0.97f, -0.7f, -0.45f, -0.36f, 0, 0.36f, 0.45f, 0.7f, 0.97f, 1};
}

Shape Coachwork::Deck(DeckSpan span, Surface top) const {
    const std::vector<float> columns = DeckColumns();
    const std::vector<float> stations = Stations(span.from, span.to);
    std::vector<Path> rows;
    for (float z : stations) {
        const float along = InverseLerp(span.from, span.to, z);
        Path& row = rows.emplace_back();
        for (float across : columns) {
            // Shifts the middle of a row along the car and leaves its ends in place, so the edge
            // of a deck can follow a curved screen. The shift blends from rearBow to frontBow
            // along the deck.
            const float bow = Lerp(span.rearBow, span.frontBow, along) * (1 - across * across);
            const float ridge = Abs(across) < 0.4f ? span.ridge * RidgeRise(along) : 0;
            row.push_back(OnDeck(across, z + bow) + Axis::Up * ridge);
        }
    }
    Shape deck = Skin(rows).Paint(top);
    if (_style.cheap)
        return deck;

    // A sheet's uvs are 0 or 1 along its border.
    const auto onBorder = [](Vec2 uv) { return uv.x == 0 || uv.x == 1 || uv.y == 0 || uv.y == 1; };
    if (span.opens)
        deck.Recolor(
            [&](const Shape::Vertex& vertex) { return vertex.color.Shaded(onBorder(vertex.uv) ? SeamShade : 1); });

    const Vec3 thickness = Axis::Down * 0.02f;
    // Walks the border once without repeating a corner: rear row, right side, front row reversed,
    // left side. It needs at least two rows, as the unsigned rows.size() - 2 would wrap with one.
    Path edge = rows.front();
    for (std::size_t row = 1; row + 1 < rows.size(); ++row)
        edge.push_back(rows[row].back());
    edge.insert(edge.end(), rows.back().rbegin(), rows.back().rend());
    for (std::size_t row = rows.size() - 2; row > 0; --row)
        edge.push_back(rows[row].front());
    Path lowerEdge = edge;
    for (Vec3& point : lowerEdge)
        point += thickness;
    Shape rim = Skin({lowerEdge, edge}, Ends::Joined).Paint(top.Shaded(0.5f));
    // Takes out the rim at the nose and tail, where the end panel meets the deck.
    rim.Take([&](Vec3 center, Vec3) { return Min(_style.nose - center.z, center.z - _style.tail) < 0.001f; });
    // The underside is copied before the rim joins the deck; otherwise the rim would be doubled.
    if (span.opens)
        deck += Shape(deck).Move(thickness).Flip().Tint(Colors::White.Shaded(0.75f));
    return deck += rim;
}

/// The pressed ribs and the hinge arms under a lid, whose hinge is at `from`.
Shape Coachwork::LidFrame(float from, float to) const {
    const auto under = [&](float across, float along) {
        return OnDeck(across, Lerp(from, to, along)) + Axis::Down * 0.03f;
    };
    const Contour rib = Rectangle({0.05f, 0.022f});
    Shape frame = Sweep(rib, {under(0.88f, 0.06f), under(0.88f, 0.5f), under(0.88f, 0.92f)});
    // This rib crosses the full width, so the final mirroring turns it into an X. The small lifts
    // here and below keep crossing ribs from sharing a plane.
    frame +=
        Sweep(rib, {under(0.85f, 0.1f), under(0.42f, 0.3f), under(0, 0.5f), under(-0.42f, 0.7f), under(-0.85f, 0.88f)})
            .Move(0, 0.004f, 0);
    for (float along : {0.08f, 0.9f})
        frame += Sweep(rib, {under(0, along), under(0.45f, along), under(0.86f, along)}).Move(0, 0.002f, 0);
    frame.Paint(Palette::Bodywork.Shaded(0.55f));
    frame += Beam(under(0.75f, 0), under(0.75f, 0.25f), {0.025f, 0.04f}).Paint(Palette::Steel);
    return frame.MirrorCopyX();
}

Shape Coachwork::FixedDecks() const {
    const float cowl = _style.Cowl(), back = _style.CabinEnd(), nose = _style.nose, tail = _style.tail;
    const Surface paint = Palette::Bodywork;
    // The bowed edges face the screens. With a hood or trunk lid, the decks leave open exactly the
    // span which Hood or TrunkLid fills; without one, a single deck runs to the end.
    Shape decks = Deck({.from = cowl, .to = _style.HasHood() ? cowl + CowlLength : nose, .rearBow = ScreenBow}, paint);
    decks +=
        Deck({.from = _style.HasTrunk() ? back - RearDeckLength : tail, .to = back, .frontBow = -ScreenBow}, paint);
    if (_style.HasHood())
        decks += Deck({.from = nose - EndRoll, .to = nose}, paint);
    if (_style.HasTrunk())
        decks += Deck({.from = tail, .to = tail + EndRoll}, paint);
    return decks;
}

Shape Coachwork::EndPanel(float z) const {
    Path loop = Section(z, _style.sill, _style.belt);
    const Path right = loop;
    for (float across : DeckColumns())
        loop.push_back(OnDeck(-across, z));
    for (auto point = right.rbegin(); point != right.rend(); ++point)
        loop.push_back({-point->x, point->y, z});
    Shape panel = Polygon(loop).Facing({0, 0, z}).Paint(Palette::Bodywork).DarkenBelow(_style.sill + 0.35f, 0.75f);
    return _style.cheap ? panel : panel.Add(Shape(panel).Flip().Paint(ShutFace));
}

Shape Coachwork::Shell() const {
    return OnBothSides(Flank()).Add(FixedDecks()).Add(EndPanel(_style.nose)).Add(EndPanel(_style.tail));
}

Shape Coachwork::Shelves() const {
    const float cowl = _style.Cowl(), back = _style.CabinEnd();
    // The bow matches that of the cowl deck's rear edge, so shelf and deck meet along the same
    // curve under the screen.
    Shape shelves = Deck({.from = cowl - 0.2f, .to = cowl, .frontBow = ScreenBow}, Palette::Rubber);
    return shelves += Deck({.from = back, .to = back + 0.14f, .rearBow = -ScreenBow}, Palette::Carpet);
}

/// The handle outside; the armrest, handle and window winder inside.
Shape Coachwork::DoorFurniture(float from, float to) const {
    const Vec3 handle = OnFlank(from + 0.16f, _style.belt - 0.095f, 0.014f);
    Shape furniture = Box({0.02f, 0.022f, 0.13f}, _style.cheap ? 0 : 0.007f).Move(handle).Paint(_style.Trim());
    if (_style.cheap)
        return furniture;
    furniture += Box({0.022f, 0.044f, 0.1f}, 0.008f).Move(handle - Vec3(0.02f, 0.006f, 0)).Paint(ShutFace.Shaded(0.6f));

    // The origin for the inside fittings: the inner face at belt height, midway along the door.
    // Negative x leads into the cabin and positive z toward the hinge.
    const Vec3 lining(_style.halfWidth - WallDepth, _style.belt, (from + to) / 2);
    const float length = to - from - 0.06f;
    Shape inside = Box({0.016f, 0.06f, length}, 0.006f).Move(0, -0.035f, 0).Paint(Palette::Black);
    inside += Box({0.012f, 0.035f, length}, 0.005f).Move(0, -0.09f, 0).Paint(Palette::Veneer);
    inside += Box({0.09f, 0.045f, 0.3f}, 0.018f).Move(0, -0.25f, 0.05f).Paint(Palette::Vinyl.Shaded(0.55f));
    inside += Box({0.03f, 0.018f, 0.09f}, 0.006f).Move(0, -0.16f, 0.14f).Paint(Palette::Chrome);
    inside += Beam({-0.012f, -0.2f, 0.28f}, {-0.016f, -0.27f, 0.32f}, {0.016f, 0.014f}).Paint(Palette::Chrome);
    inside += Rod({-0.01f, -0.27f, 0.32f}, {-0.045f, -0.27f, 0.32f}, 0.013f).Paint(Palette::Black);
    return furniture.Add(inside, lining);
}

Shape Coachwork::Door(int bay) const {
    const float gap = _style.cheap ? 0 : Gap;
    const float from = _style.pillars[bay + 1].atBelt + gap, to = _style.pillars[bay].atBelt - gap;
    // Flank ends the sill at DoorBottom - Gap. A detailed door starts at DoorBottom + Gap, two
    // gaps higher, while a cheap one has gap = 0 and meets the sill exactly.
    const Edge bottom = [&](float z) { return DoorBottom(z) + 2 * gap - Gap; };
    Shape door = Wall(from, to, bottom, [&](float) { return _style.belt; }, Palette::Vinyl);
    if (_style.cheap) {
        // With no real gap, the shut lines are dark strips 0.012 wide, set 0.003 outside the panel
        // so that they stay visible.
        for (float z : {from, to}) {
            Shape line =
                Skin({Section(z - 0.006f, bottom(z), _style.belt), Section(z + 0.006f, bottom(z), _style.belt)});
            door += line.Facing(Axis::Right).Move(0.003f, 0, 0).Paint(ShutFace);
        }
    }
    return door.Add(Strip(from, to)).Add(DoorFurniture(from, to)).Add(Glasshouse(_style).SideBay(bay));
}

Vec3 Coachwork::DoorHinge(int bay) const {
    // pillars[bay] is the front edge of the door, so it swings from there.
    return {_style.halfWidth - 0.01f, (_style.sill + _style.belt) / 2, _style.pillars[bay].atBelt};
}

Shape Coachwork::Hood() const {
    constexpr float Ridge = 0.022f;
    const float from = _style.Cowl() + CowlLength, to = _style.nose - EndRoll;
    Shape hood = Deck({.from = from, .to = to, .opens = true, .ridge = Ridge}, Palette::Bodywork);
    if (_style.cheap)
        return hood;

    for (float z : Spaced(from + 0.12f, from + 0.32f, 4)) {
        Shape louvre = Beam(OnDeck(0.54f, z), OnDeck(0.82f, z), {0.03f, 0.012f}, 0.004f).Paint(Palette::Bodywork);
        louvre +=
            Beam(OnDeck(0.55f, z - 0.014f), OnDeck(0.81f, z - 0.014f), {0.02f, 0.007f}).Paint(ShutFace.Shaded(0.4f));
        hood += louvre.MirrorCopyX();
    }
    Path spine;
    for (float along : Spaced(0.04f, 0.97f, 14))
        spine.push_back(OnDeck(0, Lerp(from, to, along)) + Axis::Up * (Ridge * RidgeRise(along) + 0.002f));
    return hood.Add(Tube(spine, 0.009f, 4).Paint(_style.Trim())).Add(LidFrame(from, to));
}

Shape Coachwork::TrunkLid() const {
    const float from = _style.tail + EndRoll, to = _style.CabinEnd() - RearDeckLength;
    Shape lid = Deck({.from = from, .to = to, .opens = true}, Palette::Bodywork);
    if (_style.cheap)
        return lid;

    Path edge;
    for (float across : Spaced(-0.96f, 0.96f, 8))
        edge.push_back(OnDeck(across, from + 0.022f));
    Shape trim = Tube(edge, 0.008f, 6);
    trim += Tube(Rounded(Path{{-0.09f, -0.005f, 0}, {-0.08f, 0.025f, 0}, {0.08f, 0.025f, 0}, {0.09f, -0.005f, 0}},
                         0.02f, 2),
                 0.008f, 6)
                .Move(OnDeck(0, from + 0.07f));
    trim += Cylinder(0.02f, 0.016f, 10, 0.004f).Move(OnDeck(0, from + 0.13f));
    trim += Beam(OnDeck(0.7f, to), OnDeck(0.7f, to - 0.13f), {0.035f, 0.026f}, 0.009f).MirrorCopyX();
    trim += Lettering(_style.badge, 0.035f, 0.2f).Turn(90, 0, 0).Deform([&](Vec3 at) {
        // Bends the flat lettering onto the lid. Dividing by the deck's half width turns a
        // distance into a fraction across: with 0.8, an x of 0.08 moves from 0.62 to 0.72.
        return OnDeck(0.62f + at.x / (_style.halfWidth - WallDepth), from + 0.09f + at.z) + Axis::Up * (0.002f + at.y);
    });
    // The arguments are reversed compared with Hood because this lid is hinged at its front edge.
    return lid.Add(trim.Paint(_style.Trim())).Add(LidFrame(to, from));
}

}  // namespace Tavrin::Models
