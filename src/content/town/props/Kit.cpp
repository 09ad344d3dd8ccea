/*
 * Supplies the small painted pieces and the snow that larger props are assembled from. The simple
 * ones wrap an engine primitive, bring it into place and paint it, while the snow and the fir are
 * composed or built face by face. They keep no state, and a result depends on the arguments alone.
 */
#include "content/town/props/Kit.h"

#include "content/models/Lettering.h"

using namespace engine;
using namespace engine::Shapes;
using namespace Tavrin::Models;

namespace Tavrin::Town::Props {

Shape Block(Vec3 corner, Vec3 oppositeCorner, Surface surface, float bevel) {
    return BoxBetween(corner, oppositeCorner, bevel).Paint(surface);
}

Shape Standing(Vec3 size, Surface surface) {
    Shape box = Box(size).Move(0, size.y / 2, 0).Paint(surface);
    // A face is judged by the normal of its first corner. Its vertices stay in the list, so the
    // indices of the remaining faces still hold.
    std::erase_if(box.faces, [&](const Shape::Face& face) { return box.vertices[face.corners[0]].normal.y < 0; });
    return box;
}

Shape Panel(Vec3 center, Vec2 size, Surface surface) {
    return Card(size).Move(center).Paint(surface);
}

Shape Figure(const Contour& contour, float z, Surface surface) {
    return Polygon(AtDepth(contour, z)).Facing(Axis::Back).Paint(surface);
}

Shape Disc(Vec3 center, float radius, Surface surface, int sides) {
    return Figure(Circle(radius, sides), 0, surface).Move(center);
}

Shape Words(std::string_view text, Vec3 center, float height, Surface surface) {
    return Lettering(text, height).Move(center).Paint(surface);
}

Shape Pole(Vec3 from, Vec3 to, float radius, Surface surface, int sides) {
    // Built upright from the origin, then swung onto the line between the points. The direction
    // comes from their difference, so the two must not coincide.
    const Shape pole = Lathe({{radius, 0}, {radius, Distance(from, to)}}, sides).Paint(surface);
    return Shape().Add(pole, from, FromToRotation(Axis::Up, to - from));
}

Shape SnowCap(Vec3 center, Vec2 size, float depth) {
    // The slope takes at most 0.4 of the shorter side from each edge, so a tenth of that side
    // remains on either side of the middle. A cap of 2 by 0.18 and 0.1 deep gets 0.072 and keeps a
    // top 0.036 wide.
    const float shoulder = Min(depth, 0.4f * Min(size.x, size.y));
    Shape cap;
    for (int level = 0; level < 2; ++level) {
        // Corners go round the rectangle, lower ring 0 to 3 and upper ring 4 to 7. The faces below
        // rely on that numbering.
        for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            const Vec2 at = corner * (size / 2.f - shoulder * float(level));
            const float lean = level == 0 ? 0.8f : 0.12f;
            cap.vertices.push_back({center + Vec3(at.x, depth * float(level), at.y),
                                    Normalized(Vec3(corner.x * lean, 1, corner.y * lean))});
        }
    }
    for (std::uint32_t corner = 0; corner < 4; ++corner) {
        const std::uint32_t next = (corner + 1) % 4;
        cap.AddFace(corner, next, next + 4);
        cap.AddFace(corner, next + 4, corner + 4);
    }
    cap.AddFace(4, 5, 6);
    cap.AddFace(4, 6, 7);
    return cap.Paint(Palette::Snow);
}

Shape SnowHeap(float radius, float height, int sides) {
    return Lathe({{radius, 0}, {radius * 0.58f, height * 0.75f}, {0, height}}, sides, 90).Paint(Palette::Snow);
}

Shape SnowyFir(int tiers, int sides) {
    Shape fir = Cone(0.025f, 0.018f, 0.2f, 5).Paint(Palette::Bark);
    for (int tier = 0; tier < tiers; ++tier) {
        // With four tiers the radii are 0.24, 0.189, 0.138 and 0.087. The last tier starts at 0.69
        // and is 0.31 high, so its boughs end at 1.
        const float share = float(tier) / float(tiers);
        const float radius = 0.24f * (1 - 0.85f * share);
        const float height = 1.55f / float(tiers + 1);
        Shape boughs = Cone(radius, 0, height, sides).Paint(Palette::Needles).DarkenBelow(height / 2, 0.6f);
        // At 0.28 of the height the boughs have narrowed to 0.72 of their radius, so snow 0.8 wide
        // shows outside them. Half a side's turn puts its corners over their flats.
        boughs += Cone(radius * 0.8f, 0, height * 0.75f, sides)
                      .Move(0, height * 0.28f, 0)
                      .Turn(0, 180.f / float(sides), 0)
                      .Paint(Palette::Snow);
        fir.Add(boughs, {0, 0.12f + share * 0.76f, 0}, Euler(0, 23.f * float(tier), 0));
    }
    return fir.Faceted();
}

}  // namespace Tavrin::Town::Props
