/*
 * Builds solids from indexed vertices and faces, and turns the result into a Mesh. Most operations
 * change the shape in place and return it, so calls can be chained. Faces refer to vertices by
 * index, so whatever adds or drops vertices also renumbers the faces. Winding and stored normals
 * are separate data, and operations that mirror or flip have to change both. Build comes last and
 * groups the faces by material.
 */
#include "engine/geometry/Shape.h"

#include <algorithm>

namespace engine {
namespace {

Vec3 Unit(Vec3 v) {
    return SquaredLength(v) > 0 ? v / Length(v) : Axis::Up;
}

/// Turns normals as `axes` turns positions. Unlike the inverse, it exists for a flattening transform too.
glm::mat3 Cofactors(const glm::mat3& axes) {
    return {Cross(axes[1], axes[2]), Cross(axes[2], axes[0]), Cross(axes[0], axes[1])};
}

}  // namespace

Shape& Shape::Add(const Shape& other) {
    // Appending a shape to itself would read from vectors that are growing, so it works from a
    // copy.
    if (&other == this)
        return Add(Shape(other));
    const auto base = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const Face& face : other.faces)
        faces.push_back({{face.corners[0] + base, face.corners[1] + base, face.corners[2] + base}, face.material});
    return *this;
}

Shape& Shape::Add(const Shape& other, Vec3 position, Quat rotation, float scale) {
    // Read before the append, so that only the new vertices are moved.
    const std::size_t first = vertices.size();
    const glm::mat3 turn = glm::mat3_cast(rotation);
    Add(other);
    for (std::size_t i = first; i < vertices.size(); ++i) {
        vertices[i].position = turn * vertices[i].position * scale + position;
        // An even scale does not tilt a surface, so the normal needs the rotation alone.
        vertices[i].normal = turn * vertices[i].normal;
    }
    return *this;
}

void Shape::AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Face face{{a, b, c}};
    // Leaves out faces with almost no area, such as those with two corners at one point. The
    // corners must already be in `vertices`, because their positions are read here.
    if (SquaredLength(AreaNormal(face)) > 1e-17f)
        faces.push_back(face);
}

// Moves the matching faces into a new shape. It starts with all the vertices so that the face
// indices stay valid; afterwards both shapes drop what they no longer use. A vertex on the border
// ends up in both.
Shape Shape::Take(const FaceFilter& matches) {
    Shape taken{vertices, {}};
    std::erase_if(faces, [&](const Face& face) {
        Vec3 center;
        for (std::uint32_t corner : face.corners)
            center += vertices[corner].position / 3.f;
        const bool match = matches(center, Unit(AreaNormal(face)));
        if (match)
            taken.faces.push_back(face);
        return match;
    });
    taken.DropUnusedVertices();
    DropUnusedVertices();
    return taken;
}

void Shape::DropUnusedVertices() {
    std::vector<int> newIndex(vertices.size(), -1);
    std::vector<Vertex> used;
    for (Face& face : faces) {
        for (std::uint32_t& corner : face.corners) {
            // Numbers vertices in the order in which faces first use them: corners 5, 2, 7 become
            // 0, 1, 2. Later uses find the number already set.
            if (newIndex[corner] < 0) {
                newIndex[corner] = int(used.size());
                used.push_back(vertices[corner]);
            }
            corner = newIndex[corner];
        }
    }
    vertices = std::move(used);
}

Shape& Shape::Move(Vec3 offset) {
    for (Vertex& vertex : vertices)
        vertex.position += offset;
    return *this;
}

Shape& Shape::Transform(const Mat4& matrix) {
    const glm::mat3 axes(matrix);
    const float handedness = Sign(glm::determinant(axes));
    // For a mirroring matrix the cofactors point the normals the wrong way, and the sign turns
    // them back. The winding is reversed below for the same reason, so that faces and normals
    // still agree.
    const glm::mat3 turnNormal = Cofactors(axes) * handedness;
    for (Vertex& vertex : vertices) {
        vertex.position = axes * vertex.position + Vec3(matrix[3]);
        vertex.normal = Unit(turnNormal * vertex.normal);
    }
    if (handedness < 0)
        ReverseWinding();
    return *this;
}

Shape& Shape::Deform(const std::function<Vec3(Vec3)>& warp) {
    constexpr float Probe = 0.002f;
    for (Vertex& vertex : vertices) {
        const Vec3 from = vertex.position;
        const Vec3 to = warp(from);
        // Measures how the warp bends space at this point by moving a short way along each axis.
        // The probe's length drops out when the normal is made unit length. The warp runs four
        // times per vertex and must give the same answer each time.
        const glm::mat3 axes(warp(from + Axis::Right * Probe) - to, warp(from + Axis::Up * Probe) - to,
                             warp(from + Axis::Forward * Probe) - to);
        vertex.position = to;
        vertex.normal = Unit(Cofactors(axes) * vertex.normal);
    }
    return *this;
}

Shape& Shape::Row(int count, Vec3 step) {
    // A copy of the first piece; adding the growing shape itself would double it at each turn.
    const Shape one = *this;
    for (int i = 1; i < count; ++i)
        Add(one, step * float(i));
    return *this;
}

Shape& Shape::Ring(int count, Vec3 axis) {
    const Shape one = *this;
    for (int i = 1; i < count; ++i)
        Add(one, {}, AngleAxis(360.f * i / count, axis));
    return *this;
}

// Touches the faces only; the caller sees to the normals.
void Shape::ReverseWinding() {
    for (Face& face : faces)
        std::swap(face.corners[1], face.corners[2]);
}

Shape& Shape::Flip() {
    ReverseWinding();
    for (Vertex& vertex : vertices)
        vertex.normal = -vertex.normal;
    return *this;
}

// Compares the summed area normals with the direction. In a closed solid they cancel out, so this
// suits open surfaces.
Shape& Shape::Facing(Vec3 direction) {
    Vec3 sum;
    for (const Face& face : faces)
        sum += AreaNormal(face);
    return Dot(sum, direction) < 0 ? Flip() : *this;
}

Shape& Shape::ProjectUvs(float tileSize) {
    for (Vertex& vertex : vertices) {
        const Vec3 weight = glm::abs(vertex.normal);
        const Vec3 at = vertex.position / tileSize;
        // Projects along the normal's main axis: floors take x and z, walls take y and the
        // horizontal axis they run along. With a tile size of 2, position 3 maps to 1.5.
        if (weight.y >= Max(weight.x, weight.z))
            vertex.uv = {at.x, at.z};
        else
            vertex.uv = {weight.x > weight.z ? at.z : at.x, at.y};
    }
    return *this;
}

Bounds Shape::Extent() const {
    Bounds bounds = Bounds::Around(vertices.empty() ? Vec3() : vertices.front().position);
    for (const Vertex& vertex : vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    return bounds;
}

Vec3 Shape::AreaNormal(const Face& face) const {
    const Vec3 a = vertices[face.corners[0]].position;
    return Cross(vertices[face.corners[1]].position - a, vertices[face.corners[2]].position - a);
}

std::vector<int> Shape::Materials() const {
    std::vector<int> materials;
    for (const Face& face : faces) {
        if (std::ranges::find(materials, face.material) == materials.end())
            materials.push_back(face.material);
    }
    std::ranges::sort(materials);
    return materials;
}

Mesh Shape::Build() const {
    Mesh mesh;
    mesh.vertices.reserve(vertices.size());
    mesh.normals.reserve(vertices.size());
    mesh.uvs.reserve(vertices.size());
    mesh.colors.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        mesh.vertices.push_back(vertex.position);
        mesh.normals.push_back(vertex.normal);
        mesh.uvs.push_back(vertex.uv);
        mesh.colors.push_back(vertex.color);
    }
    mesh.triangles.reserve(faces.size() * 3);
    // Sub-meshes follow the materials in use, in ascending order, not their numbers: with
    // materials 0 and 3, sub-mesh 1 holds material 3.
    for (int material : Materials()) {
        const auto start = std::uint32_t(mesh.triangles.size());
        for (const Face& face : faces) {
            if (face.material == material)
                mesh.triangles.insert(mesh.triangles.end(), face.corners, face.corners + 3);
        }
        mesh.subMeshes.push_back({start, std::uint32_t(mesh.triangles.size()) - start});
    }
    mesh.bounds = Extent();
    return mesh;
}

}  // namespace engine
