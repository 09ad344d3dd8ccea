#pragma once

#include "engine/geometry/Mesh.h"

#include <functional>

namespace engine {

/// What a face is made of: a vertex colour, and a number that stands for a material.
struct Surface {
    Color color = Colors::White;
    int material = 0;

    constexpr Surface Shaded(float factor) const { return {color.Shaded(factor), material}; }
    constexpr Surface Colored(Color other) const { return {other, material}; }
};

/// How Shape::BakeOcclusion darkens corners.
struct Occlusion {
    float reach = 0.2f;        ///< metres; nothing farther away casts darkness
    float strength = 0.6f;     ///< what a wholly enclosed vertex loses
    float ground = -Infinity;  ///< the height of a floor under the shape
};

/// A mesh in the making. Start from Shapes.h, then chain; every step changes the shape in place:
///
///     Shape table = Box({1.2f, 0.04f, 0.7f}, 0.01f).Move(0, 0.74f, 0);
///     table += Rod({0.5f, 0, 0.3f}, {0.5f, 0.72f, 0.3f}, 0.03f).MirrorCopyX().MirrorCopyZ();
///     Mesh mesh = table.Paint(Oak).DarkenBelow(0.3f, 0.6f).Build();
///
/// Copies are cheap next to making a shape: build a tree once and place it a thousand times with Add.
class Shape {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Color color = Colors::White;
    };
    struct Face {
        std::uint32_t corners[3];
        int material = 0;
    };
    using FaceFilter = std::function<bool(Vec3 center, Vec3 normal)>;

    std::vector<Vertex> vertices;
    std::vector<Face> faces;

    // Merging

    Shape& Add(const Shape& other);
    Shape& Add(const Shape& other, Vec3 position, Quat rotation = {}, float scale = 1);
    Shape& operator+=(const Shape& other) { return Add(other); }
    /// A triangle without area is left out.
    void AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Removes the matching faces and answers them.
    Shape Take(const FaceFilter& matches);
    /// Call it after erasing faces by hand.
    void DropUnusedVertices();

    // Placing. Turns and scales are about the origin.

    Shape& Move(Vec3 offset);
    Shape& Move(float x, float y, float z) { return Move({x, y, z}); }
    Shape& Turn(Quat rotation) { return Transform(glm::mat4_cast(rotation)); }
    /// Euler degrees.
    Shape& Turn(float x, float y, float z) { return Turn(Euler(x, y, z)); }
    Shape& Scale(float factor) { return Scale(Vec3(factor)); }
    Shape& Scale(Vec3 factors) { return Transform(Compose({}, {}, factors)); }
    Shape& Place(Pose pose) { return Transform(Compose(pose.position, pose.rotation)); }
    /// A mirroring matrix keeps the faces pointing outward.
    Shape& Transform(const Mat4& matrix);
    /// Moves every vertex through a smooth function. The normals follow.
    Shape& Deform(const std::function<Vec3(Vec3)>& warp);

    // Multiplying

    Shape& MirrorX() { return Scale({-1, 1, 1}); }
    Shape& MirrorZ() { return Scale({1, 1, -1}); }
    /// Adds the mirror image.
    Shape& MirrorCopyX() { return Add(Shape(*this).MirrorX()); }
    Shape& MirrorCopyZ() { return Add(Shape(*this).MirrorZ()); }
    /// `count` in all, each `step` from the last.
    Shape& Row(int count, Vec3 step);
    /// `count` in all, evenly round an axis through the origin.
    Shape& Ring(int count, Vec3 axis = Axis::Up);

    // Faces and normals

    /// Turns it inside out.
    Shape& Flip();
    /// Flips it if it mostly faces the other way.
    Shape& Facing(Vec3 direction);
    /// Blends the normals of faces that meet at less than the angle. Large faces count for more.
    Shape& Smooth(float creaseDegrees = 40);
    Shape& Faceted() { return Smooth(0); }
    /// Halves edges until none is longer, so that large faces can take baked shading or bend.
    Shape& Subdivide(float longestEdge);
    /// Keeps what lies over the faces of `below`, seen from above, cut along the edges of both. Each piece keeps its
    /// own position, normal, uv and alpha, and takes the colour that `below` has beneath it: a layer on the ground
    /// can then be drawn as part of the ground (see Material::underTexture).
    Shape& CutOver(const Shape& below);

    // Colour

    Shape& Paint(Surface surface);
    Shape& PaintWhere(Surface surface, const FaceFilter& matches);
    /// Multiplies the colours.
    Shape& Tint(Color color);
    Shape& Recolor(const std::function<Color(const Vertex&)>& colorOf);
    /// Fades from no change at height `y` to `factor` at the shape's lowest point.
    Shape& DarkenBelow(float y, float factor);
    /// Varies the brightness by up to `amount`, in patches about `size` metres across.
    Shape& Mottle(float amount, float size);
    /// Darkens the vertices that the shape itself, or its surroundings, shut in.
    Shape& BakeOcclusion(Occlusion occlusion = {}, const Shape& surroundings = {});

    // Texture coordinates

    /// Projects along each normal's main axis, with one repeat every `tileSize` metres.
    Shape& ProjectUvs(float tileSize = 1);

    // Results

    bool IsEmpty() const { return faces.empty(); }
    Bounds Extent() const;
    /// Along the face's normal, and twice as long as its area.
    Vec3 AreaNormal(const Face& face) const;
    /// The material numbers in use, ascending.
    std::vector<int> Materials() const;
    /// With one sub-mesh for each of Materials(), in that order.
    Mesh Build() const;

private:
    void ReverseWinding();
};

}  // namespace engine
