/*
 * Checks generated geometry by measuring it: the volume and normals of solids, material grouping,
 * simplification, cutting, baked occlusion, terrain heights, tiling noise and a texture's history
 * of edited rows. Volume and NormalsAgreeWithFaces work on a shape, whose faces index its
 * vertices; Build turns a shape into a mesh whose triangles are grouped by sub-mesh. Curved solids
 * are held against their exact formulas within one percent, since flat facets only approach them.
 */
#include "engine/geometry/Shapes.h"
#include "engine/geometry/TerrainData.h"
#include "engine/geometry/Textures.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::Shapes;

namespace {

/// Measured from a point off to one side, so that a hole or a reversed face changes it.
float Volume(const Shape& shape) {
    // AreaNormal is twice as long as the face's area, so each dot product is six times the signed
    // volume of the tetrahedron between the face and the point. Faces turned away from the point
    // add, those turned towards it subtract.
    float sixfold = 0;
    for (const Shape::Face& face : shape.faces)
        sixfold += Dot(shape.AreaNormal(face), shape.vertices[face.corners[0]].position - Vec3(3, 5, 7));
    return sixfold / 6;
}

bool NormalsAgreeWithFaces(const Shape& shape) {
    for (const Shape::Face& face : shape.faces) {
        for (std::uint32_t corner : face.corners) {
            // Zero counts as disagreement, so a perpendicular normal or a face without area fails
            // too.
            if (Dot(shape.vertices[corner].normal, shape.AreaNormal(face)) <= 0)
                return false;
        }
    }
    return true;
}

TEST(Shapes, SolidsAreClosedAndFaceOutward) {
    const Contour ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The same outline wound the other way; the extrusion has to settle the winding itself, or its
    // volume would come out negative.
    const Contour ellReversed(ell.rbegin(), ell.rend());
    // The expected volumes follow from simple figures. The ell covers 3 square units, times a
    // depth of 2 makes 6. A 0.1 bevel takes about 0.005 off each of the box's 24 units of edge.
    // The mitred sweep carries a unit section along 3 + 3 units, the joined one along a ring of 4
    // x 4, and shearing leaves the box at 6.
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"bevelled box", Box({1, 2, 3}, 0.1f), 5.885f},
        {"rounded box", RoundedBox({1, 2, 3}, 0.1f, 4), 5.95f},
        {"mirrored", Box({1, 2, 3}).Move(1, 0, 0).MirrorX(), 6},
        {"upright beam", Beam({}, {0, 2, 0}, {1, 3}), 6},
        {"rod", Rod({1, 1, 1}, {1, 1, 3}, 1, 64), 2 * Pi},
        {"cone", Cone(1, 0, 3, 64), Pi},
        {"sphere", Sphere(1, 64), 4 * Pi / 3},
        {"torus", Torus(2, 0.5f, 64, 48), Pi * Pi},
        {"concave extrusion", Extrude(ell, 2), 6},
        {"reversed extrusion", ExtrudeAcross(ellReversed, 2, 0.01f), 6},
        {"mitred sweep", Sweep(Rectangle({1, 1}), {{0, 0, 0}, {0, 3, 0}, {3, 3, 0}}), 6},
        {"joined sweep", Sweep(Rectangle({1, 1}), AtHeight(Rectangle({4, 4}), 0), Ends::Joined), 16},
        {"subdivided and sheared",
         Box({1, 2, 3}).Subdivide(0.4f).Deform([](Vec3 p) { return Vec3(p.x + 2 * p.y, p.y, p.z); }), 6},
    };
    for (const auto& [name, shape, volume] : cases) {
        EXPECT_NEAR(Volume(shape), volume, volume * 0.01f) << name;
        EXPECT_TRUE(NormalsAgreeWithFaces(shape)) << name;
    }
}

TEST(Shapes, ExtrusionsReadTheirContoursAsNamed) {
    const Contour corner{{0, 0}, {2, 0}, {0, 1}};
    // Across reads the contour as x and y and puts half of the depth on each side, so z ends at 2.
    // Up reads it as x and z and rises to y = 4.
    EXPECT_LT(Distance(ExtrudeAcross(corner, 4).Extent().max, Vec3(2, 1, 2)), 1e-4f);
    EXPECT_LT(Distance(ExtrudeUp(corner, 4).Extent().max, Vec3(2, 4, 1)), 1e-4f);
}

TEST(Shape, BuildsOneSubMeshForEachMaterial) {
    const auto top = [](Vec3, Vec3 normal) { return normal.y > 0.5f; };
    const Mesh mesh = Box(Vec3(2)).Paint({Colors::Red, 7}).PaintWhere({Colors::Blue, 3}, top).Build();
    ASSERT_EQ(mesh.SubMeshCount(), 2);
    // Sub-meshes follow the material numbers, not the order of painting: blue with 3 comes first
    // with the top's two triangles, or 6 indices, and red with 7 holds the other ten.
    EXPECT_EQ(mesh.SubMeshAt(0).count, 6u);
    EXPECT_EQ(mesh.SubMeshAt(1).count, 30u);
    EXPECT_EQ(mesh.colors[mesh.triangles.front()], Colors::Blue);
    EXPECT_EQ(mesh.colors[mesh.triangles.back()], Colors::Red);
    EXPECT_EQ(mesh.bounds.max, Vec3(1));
}

TEST(Mesh, SimplifiedMergesFineDetailWithinACell) {
    const auto top = [](Vec3, Vec3 normal) { return normal.y > 0.5f; };
    const Mesh fine = Sphere(1, 48).Paint({Colors::Red, 1}).PaintWhere({Colors::Blue, 2}, top).Build();
    const float cell = 0.25f;
    const Mesh coarse = Simplified(fine, cell);

    EXPECT_LT(coarse.TriangleCount(), fine.TriangleCount() / 3);
    ASSERT_EQ(coarse.SubMeshCount(), 2);
    EXPECT_GT(coarse.SubMeshAt(0).count, 0u);
    EXPECT_GT(coarse.SubMeshAt(1).count, 0u);
    // The ranges must join without a gap, or some indices would belong to no sub-mesh.
    EXPECT_EQ(coarse.SubMeshAt(0).start + coarse.SubMeshAt(0).count, coarse.SubMeshAt(1).start);
    EXPECT_EQ(coarse.bounds.max, fine.bounds.max);
    for (std::size_t i = 0; i < coarse.triangles.size(); i += 3) {
        const std::uint32_t a = coarse.triangles[i], b = coarse.triangles[i + 1], c = coarse.triangles[i + 2];
        // A triangle whose corners fall into one merged vertex has no area left and must be
        // dropped, and the remaining indices must fit the shorter vertex list.
        ASSERT_TRUE(a != b && b != c && c != a);
        ASSERT_LT(std::max({a, b, c}), std::uint32_t(coarse.VertexCount()));
    }
    for (std::size_t i = 0; i < coarse.vertices.size(); ++i) {
        EXPECT_NEAR(Length(coarse.vertices[i]), 1, cell);
        EXPECT_GT(Dot(coarse.normals[i], Normalized(coarse.vertices[i])), 0.8f);
    }
    // Shaded by the colours it had: the top stays blue, the rest red.
    EXPECT_EQ(coarse.colors[coarse.triangles[coarse.SubMeshAt(1).start]], Colors::Blue);
}

TEST(Mesh, SimplifiedKeepsThinThingsAndWhatIsCoarserThanACell) {
    // A plate thinner than a cell: its faces point apart, so its two sides stay apart.
    const Mesh plate = Box({1, 0.01f, 1}).Build();
    const Mesh coarse = Simplified(plate, 0.05f);
    EXPECT_EQ(coarse.TriangleCount(), plate.TriangleCount());
    for (Vec3 vertex : coarse.vertices)
        EXPECT_NEAR(Abs(vertex.y), 0.005f, 1e-5f);

    const Mesh box = Box({1, 1, 1}).Build();
    // The edges are 1 long against a cell of 0.3, so there is nothing to merge.
    EXPECT_EQ(Simplified(box, 0.3f).TriangleCount(), box.TriangleCount());
}

TEST(Shape, CutOverKeepsWhatLiesOverTheShapeBelowWithBothColourings) {
    // A 2 m square whose uv and alpha follow x, half over a square whose colour follows x and z; the one below runs
    // the other way round, and a third piece lies off it altogether.
    Shape over = Sheet(1, 1, [](float u, float v) {
                     return Vec3(2 * u, 0.1f, 2 * v);
                 }).Recolor([](const Shape::Vertex& vertex) { return Colors::White.WithAlpha(vertex.position.x / 2); });
    over += Sheet(1, 1, [](float u, float v) { return Vec3(u - 5, 0.1f, v); });
    const Shape below = Sheet(1, 1, [](float u, float v) { return Vec3(1 + 3 * u, 0, -1 + 4 * v); })
                            .Flip()
                            .Recolor([](const Shape::Vertex& vertex) {
                                return Color(vertex.position.x / 4, (vertex.position.z + 1) / 4, 0.5f, 0.2f);
                            });
    // The shape below is flipped, so the kept faces are compared with the direction they had
    // before the cut, not with the faces under them.
    const float upward = over.AreaNormal(over.faces.front()).y;

    over.CutOver(below);
    float area = 0;
    for (const Shape::Face& face : over.faces) {
        EXPECT_GT(over.AreaNormal(face).y * upward, 0);
        area += Length(over.AreaNormal(face)) / 2;
    }
    // The overlap spans x from 1 to 2 and z from 0 to 2, which makes 2 square units; the piece
    // near x = -5 adds nothing.
    EXPECT_NEAR(area, 2, 1e-4f);
    for (const Shape::Vertex& vertex : over.vertices) {
        const Vec3 at = vertex.position;
        ASSERT_GE(at.x, 1 - 1e-4f);
        EXPECT_NEAR(at.y, 0.1f, 1e-5f);
        EXPECT_NEAR(vertex.uv.x, at.x / 2, 1e-4f);
        EXPECT_NEAR(vertex.uv.y, at.z / 2, 1e-4f);
        // Alpha and uv remain those of the upper shape, also at vertices made by the cut, while
        // red, green and blue follow the one below. Its alpha of 0.2 must not come through.
        EXPECT_NEAR(vertex.color.a, at.x / 2, 1e-4f);
        EXPECT_NEAR(vertex.color.r, at.x / 4, 1e-4f);
        EXPECT_NEAR(vertex.color.g, (at.z + 1) / 4, 1e-4f);
        EXPECT_NEAR(vertex.color.b, 0.5f, 1e-4f);
    }
}

TEST(Shape, OcclusionDarkensCornersAndLeavesOpenFaces) {
    Shape floor = Sheet(20, 20, [](float u, float v) { return Vec3(2 * u, 0, 2 * v); });
    // The box stands 0.06 beside the edge at x = 0, well within the reach of 0.4. Vertices beyond
    // x = 0.5 are out of reach and must stay exactly 1.
    floor.BakeOcclusion({.reach = 0.4f}, BoxBetween({-1, 0, -1}, {-0.06f, 1, 3}));
    for (const Shape::Vertex& vertex : floor.vertices) {
        if (vertex.position.x == 0)
            EXPECT_LT(vertex.color.r, 0.9f);
        if (vertex.position.x > 0.5f)
            EXPECT_EQ(vertex.color.r, 1);
    }
}

TEST(TerrainData, HeightsLieOnItsMesh) {
    TerrainData terrain;
    terrain.Sculpt(5, [](float x, float z) { return x * z / 100; });
    const Mesh mesh = terrain.BuildMesh();
    // Five samples a side make 4 x 4 cells of two triangles each.
    ASSERT_EQ(mesh.TriangleCount(), 32);
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.triangles[i]], b = mesh.vertices[mesh.triangles[i + 1]],
                   c = mesh.vertices[mesh.triangles[i + 2]];
        // The product x * z is not flat within a cell, so blending all four corners would give
        // another height here; HeightAt must follow the same triangles as the mesh.
        const Vec3 center = (a + b + c) / 3.f;
        EXPECT_NEAR(terrain.HeightAt(center.x, center.z), center.y, 1e-3f);
        EXPECT_GT(Cross(b - a, c - a).y, 0);
    }
}

TEST(Textures, NoiseHasNoSeam) {
    for (float along : Spaced(0, 1, 10)) {
        // Just short of 1 must nearly equal 0 on both axes, so that copies laid side by side join.
        EXPECT_NEAR(Textures::TilingNoise({0.9999f, along}, 5, 3), Textures::TilingNoise({0, along}, 5, 3), 0.01f);
        EXPECT_NEAR(Textures::TilingNoise({along, 0.9999f}, 5, 3), Textures::TilingNoise({along, 0}, 5, 3), 0.01f);
    }
}

}  // namespace

// A copy made at a version needs only the rows edited since, while every edit since is known; after a whole edit, or
// more row edits than are kept, it must take the whole picture again.
TEST(Textures, TellTheRowsChangedSinceAVersion) {
    Texture texture(8, 64);
    const std::uint32_t fresh = texture.Version();
    EXPECT_EQ(texture.RowsChangedSince(fresh), std::pair(0, 0));
    texture.EditRows(10, 20);
    EXPECT_EQ(texture.RowsChangedSince(fresh), std::pair(10, 20));
    EXPECT_EQ(texture.RowsChangedSince(0), std::nullopt) << "before the picture was made";

    const std::uint32_t copied = texture.Version();
    texture.EditRows(30, 40);
    texture.EditRows(5, 12);
    // Both edits merge into one span, including rows 12 to 30 that neither touched. One version
    // later only the second edit is still missing.
    EXPECT_EQ(texture.RowsChangedSince(copied), std::pair(5, 40));
    EXPECT_EQ(texture.RowsChangedSince(copied + 1), std::pair(5, 12));

    texture.EditPixels();
    EXPECT_EQ(texture.RowsChangedSince(copied), std::nullopt);

    const std::uint32_t later = texture.Version();
    for (int i = 0; i < 100; ++i)
        texture.EditRows(i % 64, i % 64 + 1);
    EXPECT_EQ(texture.RowsChangedSince(later), std::nullopt);
    // The history no longer reaches back to later, but the last edit is still known: 99 % 64 = 35,
    // so rows 35 to 36, the end being exclusive.
    EXPECT_EQ(texture.RowsChangedSince(texture.Version() - 1), std::pair(99 % 64, 99 % 64 + 1));
}
