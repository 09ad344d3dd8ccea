#include "vehicle/effects/Zelk_Skidmarks.h"

#include "engine/geometry/Mesh.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

using Section = Zelk_Skidmarks::MarkSection;

/// Sections further apart than this, in metres, are those of a car that was put somewhere else.
constexpr float LongestSegment = 10;

/// Whether the slot is drawn: it continues a trail whose previous section is still in the ring, is not the jump of a
/// car that was put elsewhere, and its previous section was ever written.
bool Joins(std::span<const Section> used, const Section& current, int numMarks, int size) {
    if (current.lastIndex < 0 || current.lastIndex <= numMarks - size ||
        std::size_t(current.lastIndex % size) >= used.size())
        return false;
    const Section& previous = used[current.lastIndex % size];
    return !IsZero(previous.pos) && !IsZero(previous.normal) && Distance(current.pos, previous.pos) < LongestSegment;
}

/// `used` holds the first min(numMarks, size) slots of a ring of `size`: every linked section lies among them.
Mesh BuildMesh(std::span<const Section> used, int size, int numMarks) {
    thread_local std::vector<std::uint32_t> drawn;
    drawn.clear();
    for (std::uint32_t slot = 0; slot < used.size(); ++slot)
        if (Joins(used, used[slot], numMarks, size))
            drawn.push_back(slot);

    Mesh mesh;
    const std::size_t quads = drawn.size();
    mesh.vertices.resize(4 * quads);
    mesh.normals.resize(4 * quads);
    mesh.colors.resize(4 * quads);
    mesh.uvs.resize(4 * quads);
    mesh.triangles.resize(6 * quads);
    for (std::size_t quad = 0; quad < quads; ++quad) {
        const Section& current = used[drawn[quad]];
        const Section& previous = used[current.lastIndex % size];
        const std::size_t first = 4 * quad;
        const auto corner = std::uint32_t(first);
        std::size_t vertex = first;
        for (const Section* end : {&previous, &current}) {
            mesh.vertices[vertex] = end->posl;
            mesh.vertices[vertex + 1] = end->posr;
            mesh.normals[vertex] = mesh.normals[vertex + 1] = end->normal;
            mesh.colors[vertex] = mesh.colors[vertex + 1] = Colors::Black.WithAlpha(end->intensity);
            vertex += 2;
        }
        std::ranges::copy(std::initializer_list<Vec2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}, mesh.uvs.begin() + first);
        std::ranges::copy(
            std::initializer_list<std::uint32_t>{corner, corner + 2, corner + 1, corner + 2, corner + 3, corner + 1},
            mesh.triangles.begin() + 6 * quad);
    }
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace

void Zelk_Skidmarks::OnCreate() {
    Owner().SetPosition({});
    skidmarks.resize(std::max(maxMarks, 1));
    _renderer = Owner().Require<MeshRenderer>();
    _renderer->updateWhenRead = [marks = Ref(this)] {
        if (marks)
            marks->UpdateMesh();
    };
}

int Zelk_Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex) {
    if (intensity < 0 || IsZero(pos) || IsZero(normal) || skidmarks.empty())
        return -1;
    // The index of a trail that has since been cleaned away, or that ran on another ground.
    if (lastIndex >= numMarks)
        lastIndex = -1;
    if (lastIndex > 0 && SquaredLength(pos - SectionAt(lastIndex).pos) < minDistance)
        return lastIndex;

    Section section{
        .pos = pos + normal * groundOffset, .normal = normal, .intensity = Min(intensity, 1), .lastIndex = lastIndex};
    if (lastIndex >= 0) {
        Section& previous = SectionAt(lastIndex);
        section.tangent = Normalized(Cross(section.pos - previous.pos, normal));
        section.posl = section.pos + section.tangent * (width / 2);
        section.posr = section.pos - section.tangent * (width / 2);
        if (previous.lastIndex == -1) {
            previous.tangent = section.tangent;
            previous.posl = section.posl;
            previous.posr = section.posr;
        }
    }
    SectionAt(numMarks) = section;
    updated = true;
    return numMarks++;
}

void Zelk_Skidmarks::Clean() {
    numMarks = 0;
    updated = true;
}

void Zelk_Skidmarks::UpdateMesh() {
    if (!updated)
        return;
    updated = false;
    Mesh built = BuildMesh(UsedSlots(), int(skidmarks.size()), numMarks);
    Mesh& mesh = _renderer->OwnMesh();
    mesh.vertices = std::move(built.vertices);
    mesh.normals = std::move(built.normals);
    mesh.colors = std::move(built.colors);
    mesh.uvs = std::move(built.uvs);
    mesh.triangles = std::move(built.triangles);
    mesh.bounds = built.bounds;
    mesh.MarkChanged();
}
