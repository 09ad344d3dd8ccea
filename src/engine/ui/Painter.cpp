/*
 * Turns a tree of objects into triangles in a draw list. PaintObject goes down the tree, derives
 * each object's matrix and tint from its parent's, and lets the object's graphics paint before its
 * children. Quads and meshes end in Triangles, which places their vertices by the current _matrix
 * and _tint, and in AddPlaced, which drops or trims what lies outside the planes of the cuts in
 * force. TextMesh collects the same letter quads as Text and Halo, but keeps them unplaced, so
 * that they can be drawn again under another matrix.
 */
#include "engine/ui/Painter.h"

#include "engine/render/Fonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

// Zero or more is the side that is kept.
float SideOf(const Vec4& plane, const DrawVertex& vertex) {
    return glm::dot(plane, Vec4(vertex.position, 1));
}

// Goes round a convex polygon, keeps the corners on the plane's side and adds one wherever an edge
// crosses it. The result is convex again, in the same order, and may be empty.
std::vector<DrawVertex> KeptPart(const std::vector<DrawVertex>& polygon, const Vec4& plane) {
    std::vector<DrawVertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const DrawVertex& from = polygon[i];
        const DrawVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = SideOf(plane, from);
        const float toSide = SideOf(plane, to);
        if (fromSide >= 0)
            kept.push_back(from);
        if ((fromSide >= 0) != (toSide >= 0)) {
            // The sides differ here, so the divisor is not zero. With 3 at one end and -1 at the
            // other, the crossing lies at 0.75 of the edge.
            const float t = fromSide / (fromSide - toSide);
            kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t),
                            Lerp(from.outlined, to.outlined, t)});
        }
    }
    return kept;
}

Rect Moved(Rect rect, Vec2 offset) {
    return {rect.min + offset, rect.max + offset};
}

/// Two triangles over corners that go round a quad from its lower left.
constexpr std::array<std::uint32_t, 6> QuadIndices = {0, 1, 2, 0, 2, 3};

/// The quads of a text's letters that have pictures, each given as the style, area, texture area and colour. A
/// letter's edge fades out within a pixel, well inside the margin of its picture: the quad is cut to `reach` beyond
/// its outline, so that no pixel is shaded that would show nothing.
template <class AddQuad>
void AddLetters(const TextLayout& layout, Vec2 corner, Color color, float reach, AddQuad add) {
    for (const TextLayout::Letter& letter : layout.letters) {
        const Fonts::Glyph& glyph = Fonts::GlyphOf(letter.typeface, letter.character);
        if (!glyph.page)
            continue;
        Rect area = Moved(letter.Bounds(), corner);
        Rect uv = glyph.uv;
        // The margin is a share of the letter's size: 0.2 at size 50 with a reach of 1 cuts 9 from
        // each side. An infinite reach makes the cut negative and leaves the quad whole.
        if (const float cut = Fonts::Margin(letter.typeface) * letter.size - reach; cut > 0) {
            // The same cut in texture units. Area and texture must shrink together, or the letter
            // would be stretched.
            const Vec2 share = cut / area.Size() * uv.Size();
            area = {area.min + cut, area.max - cut};
            uv = {uv.min + share, uv.max - share};
        }
        add(DrawList::Style{.texture = glyph.page, .distanceField = true}, area, uv, letter.Ink(color));
    }
}

// A distance field that is read as plain alpha fades out around its glyph.
template <class AddQuad>
void AddHaloOfLetters(const TextLayout& layout, Vec2 corner, Color color, AddQuad add) {
    constexpr float Drop = 0.04f;  // ems
    for (const TextLayout::Letter& letter : layout.letters) {
        const Fonts::Glyph& glyph = Fonts::GlyphOf(letter.typeface, letter.character);
        if (!glyph.page)
            continue;
        // Two copies, one in place and one slightly lower, make the halo heavier below the letter.
        // At size 50 the second lies 2 units down.
        for (float drop : {0.f, Drop})
            add(DrawList::Style{.texture = glyph.page}, Moved(letter.Bounds(), corner - Vec2(0, drop * letter.size)),
                glyph.uv, color);
    }
}

}  // namespace

// The number of planes is noted before this cut adds its own, which separates them from those of
// the cuts around it.
Painter::Cut::Cut(Painter& painter, Vec2 point, Vec2 normal)
    : _painter(painter), _planesBefore(painter._planes.size()) {
    painter.AddPlane(point, normal);
}

// The first side goes through the other constructor, which notes the count before any of the four
// planes is added. The normals point inwards.
Painter::Cut::Cut(Painter& painter, Rect area) : Cut(painter, area.min, {1, 0}) {
    painter.AddPlane(area.min, {0, 1});
    painter.AddPlane(area.max, {-1, 0});
    painter.AddPlane(area.max, {0, -1});
}

Painter::Painter(DrawList& list) : _list(list) {}

Painter::Painter(DrawList& list, float pixelsPerWorldUnit)
    : _list(list), _pixelsPerWorldUnit(pixelsPerWorldUnit), _onScreen(false) {}

void Painter::PaintTree(const Object& root) {
    // The root's own transform is applied in PaintObject, so the start is its parent's matrix. The
    // parent's tint is not taken over.
    PaintObject(root, root.Parent() ? root.Parent()->WorldMatrix() : Mat4(), Colors::White);
}

void Painter::PaintObject(const Object& object, const Mat4& parentMatrix, Color parentTint) {
    const Box* box = object.Get<Box>();
    const Rect area = box ? box->LocalRect() : Rect();

    // Modifiers work on one appearance in component order, each on what the one before has left.
    Appearance appearance{.tint = parentTint};
    for (const Component* component : object.Components()) {
        if (const auto* modifier = dynamic_cast<const IAppearance*>(component); modifier && component->Enabled())
            modifier->Modify(appearance);
    }
    // Depth is not scaled, so a z scale of 0 cannot make the matrix singular. AddPlane has to
    // invert it.
    const Vec3 scale(Vec2(object.LocalScale()), 1);
    // Returning here leaves out the children as well. A scale of zero would show nothing and could
    // not be inverted.
    if (appearance.tint.a < Invisible || scale.x * scale.y * appearance.scale == 0)
        return;

    // Scales about the middle of the area instead of the object's origin: with the centre at x =
    // 50 and a scale of 2, the shift is -50, and 50 * 2 - 50 is 50 again.
    const Vec3 shift(appearance.offset + area.Center() * (1 - appearance.scale), 0);
    const Mat4 matrix = parentMatrix * Compose(object.LocalPosition(), object.LocalRotation(), scale) *
                        Compose(shift, {}, Vec3(appearance.scale));
    // The children overwrite both members, so they are handed the local copies and each sibling
    // starts from the same values.
    _matrix = matrix;
    _tint = appearance.tint;
    for (const Graphic* graphic : object.GetAll<Graphic>()) {
        if (graphic->Enabled() && graphic->color.a >= Invisible)
            graphic->Paint(*this, area);
    }

    // The object's own graphics are already painted and are not clipped by it. The cut has to come
    // before the children, while _matrix is still this object's. It ends with this call.
    std::optional<Cut> cut;
    if (const Clip* clip = object.Get<Clip>(); clip && clip->Enabled())
        cut.emplace(*this, area);
    for (const Object* child : object.Children()) {
        // A child with a canvas of its own is left out with all that is below it.
        if (child->ActiveSelf() && !child->Get<Canvas>())
            PaintObject(*child, matrix, appearance.tint);
    }
}

float Painter::PixelSize() const {
    // The first column's length is the scale along x. At a scale of 2 and one pixel per world
    // unit, a pixel is half a local unit.
    return 1 / (Length(Vec3(_matrix[0])) * _pixelsPerWorldUnit);
}

float Painter::TextReach() const {
    // The fade reaches 0.6 of a pixel, as the distance is read: a whole one leaves the sampled texels unchanged.
    constexpr float Reach = 1;
    if (!_onScreen)
        return Infinity;
    // The smaller scale needs the longer reach, so it decides for both axes. Rounding goes
    // upwards, so that the fade is not cut: an exact 1.1 becomes about 1.19, and so does 1.15.
    const float exact = Reach / (Min(Length(Vec3(_matrix[0])), Length(Vec3(_matrix[1]))) * _pixelsPerWorldUnit);
    // Up to a quarter of an octave, so that a label that grows or shrinks keeps its quads over most frames.
    return std::exp2(std::ceil(std::log2(exact) * 4) / 4);
}

void Painter::Triangles(const DrawList::Style& style, std::span<const DrawVertex> given,
                        std::span<const std::uint32_t> indices) {
    // One buffer serves all calls, so its contents last only until the next one.
    _placed.clear();
    for (const DrawVertex& vertex : given)
        _placed.push_back(Placed(vertex));
    AddPlaced(style, _placed, indices);
}

void Painter::Triangles(const DrawList::Style& style, std::span<const DrawVertex> given,
                        std::span<const std::uint32_t> indices, PlacedTriangles& placed) {
    // Changed vertices are not noticed if their count stays the same: whoever passes `placed` must
    // reset it when the vertices change. A fresh one is empty and therefore gets filled.
    if (placed.matrix != _matrix || placed.tint != _tint || placed.vertices.size() != given.size()) {
        placed.matrix = _matrix;
        placed.tint = _tint;
        placed.vertices.clear();
        for (const DrawVertex& vertex : given)
            placed.vertices.push_back(Placed(vertex));
    }
    AddPlaced(style, placed.vertices, indices);
}

DrawVertex Painter::Placed(const DrawVertex& vertex) const {
    return {TransformPoint(_matrix, vertex.position), vertex.uv, vertex.color * _tint, vertex.outlined * _tint};
}

void Painter::AddPlaced(const DrawList::Style& style, std::span<const DrawVertex> vertices,
                        std::span<const std::uint32_t> indices) {
    // If all vertices lie outside one plane, so does everything between them, and the batch is
    // dropped before it touches the list's style. If all lie inside every plane, it goes in uncut.
    bool whole = true;
    for (const Vec4& plane : _planes) {
        const auto kept = std::ranges::count_if(vertices, [&](const DrawVertex& it) { return SideOf(plane, it) >= 0; });
        if (kept == 0)
            return;
        whole &= kept == std::ssize(vertices);
    }

    _list.SetStyle(style);
    if (whole)
        return _list.AddTriangles(vertices, indices);
    // Each triangle on its own: most of a long text that is cut lies wholly inside or outside.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::array corners = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        bool inside = true;
        bool outside = false;
        // A triangle can straddle two planes and still show nothing; it then counts as neither
        // inside nor outside, and the cutting leaves no corners.
        for (const Vec4& plane : _planes) {
            const auto kept =
                std::ranges::count_if(corners, [&](const DrawVertex& it) { return SideOf(plane, it) >= 0; });
            outside |= kept == 0;
            inside &= kept == 3;
        }
        static constexpr std::array<std::uint32_t, 3> Corners = {0, 1, 2};
        if (inside)
            _list.AddTriangles(corners, Corners);
        else if (!outside)
            AddCutTriangle({corners.begin(), corners.end()});
    }
}

void Painter::Quad(const DrawList::Style& style, Rect area, Rect uv, Color color) {
    // Lower left, upper left, upper right, lower right: QuadIndices counts on this order, here and
    // in AddQuad.
    const std::array<DrawVertex, 4> corners = {{{{area.min, 0}, uv.min, color},
                                                {{area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}, color},
                                                {{area.max, 0}, uv.max, color},
                                                {{area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}, color}}};
    Triangles(style, corners, QuadIndices);
}

void Painter::Text(const TextLayout& layout, Vec2 corner, Color color) {
    AddLetters(layout, corner, color, TextReach(), [this](auto&&... quad) { Quad(quad...); });
}

void Painter::Halo(const TextLayout& layout, Vec2 corner, Color color) {
    AddHaloOfLetters(layout, corner, color, [this](auto&&... quad) { Quad(quad...); });
}

void Painter::Draw(const TextMesh& mesh) {
    // The placed vertices stay in their run between frames, so a text that neither moves nor
    // changes its tint is not transformed again.
    for (const TextMesh::Run& run : mesh.runs)
        Triangles(run.style, run.vertices, run.indices, run.placed);
}

void TextMesh::AddText(const TextLayout& layout, Vec2 corner, Color color, float reach) {
    AddLetters(layout, corner, color, reach, [this](auto&&... quad) { AddQuad(quad...); });
}

void TextMesh::AddHalo(const TextLayout& layout, Vec2 corner, Color color) {
    AddHaloOfLetters(layout, corner, color, [this](auto&&... quad) { AddQuad(quad...); });
}

bool TextMesh::PagesChanged() const {
    // A run remembers its page's version from when it was begun. The texture is there, because
    // letters without a page are skipped.
    return std::ranges::any_of(runs, [](const Run& run) { return run.style.texture->Version() != run.pageVersion; });
}

void TextMesh::AddQuad(const DrawList::Style& style, Rect area, Rect uv, Color color) {
    // Only neighbours share a run, which keeps the drawing order: letters on pages A, A, B, A make
    // three runs.
    if (runs.empty() || runs.back().style != style)
        runs.push_back(
            {.style = style, .pageVersion = style.texture->Version(), .vertices = {}, .indices = {}, .placed = {}});
    Run& run = runs.back();
    // Has to be read before the vertices are added. The second quad of a run starts at 4 and gets
    // the indices 4, 5, 6, 4, 6, 7.
    const auto first = std::uint32_t(run.vertices.size());
    for (const std::uint32_t index : QuadIndices)
        run.indices.push_back(first + index);
    run.vertices.insert(run.vertices.end(), {{{area.min, 0}, uv.min, color},
                                             {{area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}, color},
                                             {{area.max, 0}, uv.max, color},
                                             {{area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}, color}});
}

void Painter::AddPlane(Vec2 point, Vec2 normal) {
    // The vertices are tested after they have been placed, so the plane is moved there too, which
    // takes the inverse transpose of the matrix. In local space, point (10, 0) with normal (1, 0)
    // gives x - 10, which is positive to the right of the edge.
    _planes.push_back(glm::transpose(glm::inverse(_matrix)) * Vec4(normal, 0, -glm::dot(normal, point)));
}

void Painter::AddCutTriangle(std::vector<DrawVertex> polygon) {
    // Each plane trims what the last one left and can add a corner, so four planes can turn a
    // triangle into as many as seven corners.
    for (const Vec4& plane : _planes)
        polygon = KeptPart(polygon, plane);
    std::vector<std::uint32_t> fan;
    // The polygon is convex, so a fan from its first corner covers it: five corners give 0 1 2, 0
    // 2 3 and 0 3 4. With fewer than three, nothing is drawn.
    for (std::uint32_t i = 2; i < polygon.size(); ++i)
        fan.insert(fan.end(), {0, i - 1, i});
    if (!fan.empty())
        _list.AddTriangles(polygon, fan);
}

}  // namespace engine::ui
