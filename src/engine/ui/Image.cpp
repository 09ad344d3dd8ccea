#include "engine/ui/Image.h"

#include "engine/render/Fonts.h"
#include "engine/ui/Painter.h"

namespace engine::ui {
namespace {

using ShapePiece = Image::ShapePiece;

/// `top` blended over `bottom`, as one colour.
Color Over(Color top, Color bottom) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    if (alpha <= 0)
        return bottom.WithAlpha(0);
    const auto mixed = [&](float above, float below) {
        return (above * top.a + below * bottom.a * (1 - top.a)) / alpha;
    };
    return {mixed(top.r, bottom.r), mixed(top.g, bottom.g), mixed(top.b, bottom.b), alpha};
}

/// How an edge fades over a pixel by the first texture coordinate of its vertices, as DrawList::Style::fadedEdges
/// reads it: the distance inside the shape's outline, or inside its hole's edge if that is nearer, plus half a pixel,
/// in pixels. It is linear between contours that lie on the same side of the band's middle, and along any line through
/// a corner's centre, so the triangles carry it exactly.
struct EdgeFade {
    float pixelSize = 1;
    float hole = Infinity;   ///< inset of the hole's edge
    float outlineWidth = 0;  ///< of an outline in the vertices' outlined colour, which the second coordinate carries

    float At(float inset) const { return (Min(inset, hole - inset) + pixelSize / 2) / pixelSize; }
};

/// How a contour's points are coloured.
struct Look {
    Color color;
    float shade = 1;
    float drop = 0;
    Color over = Colors::Clear;     ///< laid on `color`
    Color outline = Colors::Clear;  ///< laid on that as far as the edge fade's outline reaches
    std::optional<Vec2> uv;         ///< instead of the edge fade's
};

/// Triangles between rounded rectangles that lie one inside the other. A contour whose corners have shrunk to points
/// keeps one point a corner, and no triangle without area is added. Without an edge fade, the colours' alpha alone
/// fades the edges.
class Contours {
public:
    /// Corners stray from a true arc by about `tolerance`.
    Contours(Rect area, float radius, float tolerance, std::optional<EdgeFade> fade = {})
        : _area(area), _halfSide(Min(area.Size().x, area.Size().y) / 2), _radius(Min(radius, _halfSide)),
          _steps(ClampInt(CeilToInt(Pi / 2 * std::sqrt(_radius / (8 * tolerance))), 1, 32)),
          _samePoint(tolerance * 1e-3f), _fade(fade) {}

    /// Adds the next contour, `inset` from the edge, and joins it to the one before.
    void Add(float inset, const Look& look) {
        inset = Min(inset, _halfSide);
        const float radius = Max(_radius - inset, 0);
        const Vec2 reach = _area.Size() / 2.f - (inset + radius);
        const std::array<Vec2, 4> corners = Corners(reach);
        const Ring ring{.first = std::uint32_t(_vertices.size()),
                        .perCorner = radius > 0 ? _steps + 1 : 1,
                        .reach = reach,
                        .radius = radius,
                        .look = look};
        const float fade = _fade ? _fade->At(inset) : 1;
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step < ring.perCorner; ++step) {
                const float angle = (float(corner) + float(step) / float(_steps)) * Pi / 2;
                AddVertex(_area.Center() + corners[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius, ring.look,
                          fade);
            }
        }
        if (_last)
            Join(*_last, ring);
        _last = ring;
    }

    // A software rasterizer shades every block of pixels that a triangle's edge crosses, once for each triangle on
    // either side, so the inside is laid out with short inner edges: a rectangle between the centres of the corners,
    // one along each side, and a fan about each corner's centre. Only the colours' slope across the shape is
    // interpolated, which is the same on any triangles.
    void FillLast() {
        if (_last->perCorner > 1)
            return FillRounded(*_last);
        for (int i = 2; i < 4 * _last->perCorner; ++i)
            AddTriangle(_last->first, _last->first + i - 1, _last->first + i);
    }

    void AddTo(std::vector<ShapePiece>& pieces) {
        pieces.push_back({.vertices = std::move(_vertices), .indices = std::move(_indices), .placed = {}});
    }

private:
    struct Ring {
        std::uint32_t first = 0;
        int perCorner = 0;  ///< points
        Vec2 reach;         ///< from the middle to the corners' centres
        float radius = 0;   ///< of its corners
        Look look;

        std::uint32_t At(int corner, int step) const { return first + std::uint32_t((corner % 4) * perCorner + step); }
    };

    /// From the middle, counterclockwise from the upper right.
    static std::array<Vec2, 4> Corners(Vec2 reach) {
        return {reach, Vec2(-reach.x, reach.y), -reach, Vec2(reach.x, -reach.y)};
    }

    void AddVertex(Vec2 point, const Look& look, float fade) {
        const float brightness = Lerp(look.shade, 1, InverseLerp(_area.min.y, _area.max.y, point.y));
        const Color color = Over(look.over, look.color.Shaded(brightness));
        const float outlineWidth = _fade ? _fade->outlineWidth / _fade->pixelSize : 0;
        _vertices.push_back({{point.x, point.y - look.drop, 0},
                             look.uv.value_or(Vec2(fade, outlineWidth)),
                             color,
                             Over(look.outline, color)});
    }

    /// The centres of the fans. Where the corners are too small for the fade to be whole at their centres, the fans
    /// turn about points a pixel inside the edge instead, along the sides the same distance from it.
    void FillRounded(const Ring& ring) {
        Vec2 reach = ring.reach;
        if (_fade)
            reach = glm::max(reach - Max(_fade->pixelSize - ring.radius, 0), Vec2(0));
        const auto centre = std::uint32_t(_vertices.size());
        for (Vec2 corner : Corners(reach)) {
            const Vec2 inside = _area.Size() / 2.f - glm::abs(corner);
            AddVertex(_area.Center() + corner, ring.look, _fade ? _fade->At(Min(inside.x, inside.y)) : 1);
        }
        const int steps = ring.perCorner - 1;
        AddQuad(centre, centre + 1, centre + 2, centre + 3);
        for (std::uint32_t corner = 0; corner < 4; ++corner) {
            const std::uint32_t next = (corner + 1) % 4;
            for (int step = 0; step < steps; ++step)
                AddTriangle(centre + corner, ring.At(int(corner), step), ring.At(int(corner), step + 1));
            AddQuad(centre + corner, ring.At(int(corner), steps), ring.At(int(next), 0), centre + next);
        }
    }

    // Corner by corner, then along the straight side to the next corner. A corner that is a point is the tip of a
    // fan from the other contour's arc.
    void Join(const Ring& outer, const Ring& inner) {
        const int outerSteps = outer.perCorner - 1;
        const int innerSteps = inner.perCorner - 1;
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step < Max(outerSteps, innerSteps); ++step) {
                if (outerSteps == innerSteps) {
                    AddQuad(outer.At(corner, step), outer.At(corner, step + 1), inner.At(corner, step + 1),
                            inner.At(corner, step));
                } else if (innerSteps == 0) {
                    AddTriangle(outer.At(corner, step), outer.At(corner, step + 1), inner.At(corner, 0));
                } else {
                    AddTriangle(outer.At(corner, 0), inner.At(corner, step + 1), inner.At(corner, step));
                }
            }
            AddQuad(outer.At(corner, outerSteps), outer.At(corner + 1, 0), inner.At(corner + 1, 0),
                    inner.At(corner, innerSteps));
        }
    }

    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }

    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto apart = [&](std::uint32_t from, std::uint32_t to) {
            return Distance(_vertices[from].position, _vertices[to].position) > _samePoint;
        };
        if (apart(a, b) && apart(b, c) && apart(c, a))
            _indices.insert(_indices.end(), {a, b, c});
    }

    Rect _area;
    float _halfSide;
    float _radius;
    int _steps;        ///< to a corner
    float _samePoint;  ///< closer points are one
    std::optional<EdgeFade> _fade;
    std::optional<Ring> _last;
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

/// From the edge inwards, over a width or, with 0, all the way. Its edges fade over a pixel. A band narrower than a
/// pixel never shows whole, and fades by its colours' alpha alone.
void AddBand(std::vector<ShapePiece>& pieces, float pixelSize, Rect area, float radius, float width, Color color,
             float shade) {
    const float blur = pixelSize / 2;
    if (width > 0 && width < pixelSize) {
        Contours contours(area, radius, pixelSize / 3);
        contours.Add(-blur, {.color = color.WithAlpha(0), .shade = shade});
        contours.Add(blur, {.color = color, .shade = shade});
        contours.Add(width + blur, {.color = color.WithAlpha(0), .shade = shade});
        return contours.AddTo(pieces);
    }
    Contours contours(area, radius, pixelSize / 3,
                      EdgeFade{.pixelSize = pixelSize, .hole = width > 0 ? width : Infinity});
    const Look look{.color = color, .shade = shade};
    contours.Add(-blur, look);
    if (width > 0) {
        contours.Add(width / 2, look);
        contours.Add(width + blur, look);
    } else {
        contours.FillLast();
    }
    contours.AddTo(pieces);
}

/// A band with an outline laid over its edge that is too narrow for the outline to give way to the fill before the
/// fade turns at the band's middle: the outline is in the vertices' colours. Where the turn falls within the blend
/// from the outline to the fill, which then needs a contour of its own, the colours' alpha fades the edges.
void AddOutlinedNarrowBand(std::vector<ShapePiece>& pieces, float pixelSize, Rect area, const Shape& shape,
                           Color outline, Color fill) {
    const float blur = pixelSize / 2;
    const float width = shape.outlineWidth;
    const float hole = shape.hollow;
    const float middle = hole / 2;
    const float outlineEnd = Max(width - blur, blur);
    const bool fades = middle <= outlineEnd;
    std::optional<EdgeFade> fade;
    if (fades)
        fade = EdgeFade{.pixelSize = pixelSize, .hole = hole};
    const float edgeAlpha = fades ? 1.f : 0.f;
    const Look outlined{.color = fill, .shade = shape.shade, .over = outline};
    const Look plain{.color = fill, .shade = shape.shade};

    Contours contours(area, shape.radius, pixelSize / 3, fade);
    contours.Add(-blur, {.color = fill.WithAlpha(fill.a * edgeAlpha),
                         .shade = shape.shade,
                         .over = outline.WithAlpha(outline.a * edgeAlpha)});
    contours.Add(fades ? middle : blur, outlined);
    contours.Add(outlineEnd, outlined);
    contours.Add(width + blur, plain);
    if (!fades)
        contours.Add(hole - blur, plain);
    contours.Add(hole + blur, {.color = fill.WithAlpha(fill.a * edgeAlpha), .shade = shape.shade});
    contours.AddTo(pieces);
}

/// A filled shape, or with `hollow` a band of it, with an outline laid over its edge, in one mesh: the edge is drawn
/// once, in the two colours blended, and fades as a whole. The edge fade lays the outline on the fill, and in a band
/// it turns at the middle, where the outline must have given way to the fill.
void AddOutlinedFill(std::vector<ShapePiece>& pieces, float pixelSize, Rect area, const Shape& shape, Color outline,
                     Color fill) {
    const float blur = pixelSize / 2;
    const float hole = shape.hollow;
    if (hole > 0 && hole / 2 < shape.outlineWidth + blur)
        return AddOutlinedNarrowBand(pieces, pixelSize, area, shape, outline, fill);

    const EdgeFade fade{.pixelSize = pixelSize, .hole = hole > 0 ? hole : Infinity, .outlineWidth = shape.outlineWidth};
    Contours contours(area, shape.radius, pixelSize / 3, fade);
    const Look outlined{.color = fill, .shade = shape.shade, .outline = outline};
    contours.Add(-blur, outlined);
    if (hole > 0) {
        // Beyond the middle the fade falls towards the hole's edge, which has no outline.
        const Look plain{.color = fill, .shade = shape.shade};
        contours.Add(hole / 2, outlined);
        contours.Add(hole / 2, plain);
        contours.Add(hole + blur, plain);
    } else {
        contours.FillLast();
    }
    contours.AddTo(pieces);
}

/// Outside the shape only, so that it does not darken one that is see-through. Its opacity falls off with the square
/// of the way out, which the edge fade eases. The contours between the two would be what the triangles between them
/// pass through, as they grow and drop in step.
void AddShadow(std::vector<ShapePiece>& pieces, float pixelSize, Rect area, const Shape& shape, float alpha) {
    constexpr float Drop = 0.35f;  // of the blur
    constexpr float Eased = -1;    // as DrawList::Style::fadedEdges reads the second texture coordinate
    const Color color = shape.shadow.WithAlpha(shape.shadow.a * alpha);
    Contours contours(area, shape.radius, pixelSize / 2);
    contours.Add(-shape.shadowBlur, {.color = color, .drop = shape.shadowBlur * Drop, .uv = Vec2(0, Eased)});
    contours.Add(0, {.color = color, .uv = Vec2(1, Eased)});
    contours.AddTo(pieces);
}

Rect FittedInside(Rect area, Vec2 proportions) {
    const Vec2 ratio = area.Size() / proportions;
    const Vec2 half = proportions * Min(ratio.x, ratio.y) / 2.f;
    return {area.Center() - half, area.Center() + half};
}

void PaintIcon(Painter& painter, Rect area, char32_t icon, Color color) {
    const Rect square = FittedInside(area, {1, 1});
    const float size = square.Size().x;
    const TextLayout::Letter letter{.character = icon, .typeface = Typeface::Icons, .size = size};
    painter.Text({.letters = {letter}}, square.min - Fonts::IconSquare().min * size, color);
}

/// The direction to which a clock's hand moves when it has turned that far.
Vec2 ClockwiseAt(float degrees) {
    return {std::cos(Radians(degrees)), -std::sin(Radians(degrees))};
}

}  // namespace

void Image::Paint(Painter& painter, Rect area) const {
    const Vec2 size = area.Size();
    if (Min(size.x, size.y) <= 0 || (fillMode != FillMode::Whole && _fill == 0))
        return;

    std::optional<Painter::Cut> cut;
    switch (fillMode) {
    case FillMode::Clockwise:
        return PaintClockwise(painter, area);
    case FillMode::FromLeft:
        cut.emplace(painter, area.min + size * _fill, Vec2(-1, 0));
        break;
    case FillMode::FromRight:
        cut.emplace(painter, area.max - size * _fill, Vec2(1, 0));
        break;
    case FillMode::FromBottom:
        cut.emplace(painter, area.min + size * _fill, Vec2(0, -1));
        break;
    case FillMode::Whole:
        break;
    }
    PaintWhole(painter, area);
}

void Image::PaintWhole(Painter& painter, Rect area) const {
    if (sprite.icon != 0)
        PaintIcon(painter, area, sprite.icon, color);
    else if (sprite.texture)
        PaintTexture(painter, area);
    else
        PaintShape(painter, area);
}

void Image::PaintShape(Painter& painter, Rect area) const {
    const float pixelSize = painter.PixelSize();
    const bool same = _shapeMesh && _shapeMesh->area == area && _shapeMesh->color == color &&
                      _shapeMesh->shape == shape && _shapeMesh->pixelSize == pixelSize;
    if (!same)
        _shapeMesh = ShapeMesh{.area = area, .color = color, .shape = shape, .pixelSize = pixelSize, .pieces = {}};
    std::vector<ShapePiece>& pieces = _shapeMesh->pieces;
    if (!same) {
        if (shape.shadowBlur > 0 && shape.shadow.a * color.a >= Painter::Invisible)
            AddShadow(pieces, pixelSize, area, shape, color.a);
        const bool outlined = shape.outlineWidth > 0 && shape.outline.a * color.a >= Painter::Invisible;
        const Color outline = shape.outline.WithAlpha(shape.outline.a * color.a);
        // A band no wider than its outline is drawn in two layers.
        const bool banded = shape.hollow > 0;
        if (outlined && (!banded || shape.hollow - shape.outlineWidth >= 2 * pixelSize)) {
            AddOutlinedFill(pieces, pixelSize, area, shape, outline, color);
        } else {
            AddBand(pieces, pixelSize, area, shape.radius, shape.hollow, color, shape.shade);
            if (outlined)
                AddBand(pieces, pixelSize, area, shape.radius, shape.outlineWidth, outline, 1);
        }
    }
    for (ShapePiece& piece : pieces)
        painter.Triangles({.fadedEdges = true}, piece.vertices, piece.indices, piece.placed);
}

void Image::PaintTexture(Painter& painter, Rect area) const {
    const DrawList::Style style{.texture = sprite.texture, .distanceField = sprite.distanceField};
    const Vec2 texels(sprite.texture->Width(), sprite.texture->Height());
    if (sprite.border <= 0)
        return painter.Quad(style, keepAspect ? FittedInside(area, texels) : area, Anchor::Fill, color);

    const Vec2 border = glm::min(Vec2(sprite.border), area.Size() / 2.f);
    const std::array at = {area.min, area.min + border, area.max - border, area.max};
    const std::array uv = {Vec2(0), sprite.border / texels, 1.f - sprite.border / texels, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            painter.Quad(style, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                         {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, color);
    }
}

// Two cuts make a wedge of at most half a turn.
void Image::PaintClockwise(Painter& painter, Rect area) const {
    const float end = fillStart + Clamp(fillSweep, 0, 360) * _fill;
    for (float from = fillStart; from < end; from += 180) {
        const Painter::Cut after(painter, area.Center(), ClockwiseAt(from));
        const Painter::Cut before(painter, area.Center(), -ClockwiseAt(Min(from + 180, end)));
        PaintWhole(painter, area);
    }
}

}  // namespace engine::ui
