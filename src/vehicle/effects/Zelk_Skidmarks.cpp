#include "vehicle/effects/Zelk_Skidmarks.h"

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/core/Zelk_SceneManager.h"

using namespace engine;

namespace {

using Section = Zelk_Skidmarks::MarkSection;

/// Sections further apart than this, in metres, are those of a car that was put somewhere else.
constexpr float LongestSegment = 10;

void AddQuad(Mesh& mesh, const Section& previous, const Section& current) {
    const auto first = std::uint32_t(mesh.vertices.size());
    for (const Section* end : {&previous, &current}) {
        mesh.vertices.insert(mesh.vertices.end(), {end->posl, end->posr});
        mesh.normals.insert(mesh.normals.end(), 2, end->normal);
        mesh.colors.insert(mesh.colors.end(), 2, Colors::Black.WithAlpha(end->intensity));
    }
    mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    mesh.triangles.insert(mesh.triangles.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
}

Mesh BuildMesh(const std::vector<Section>& ring, int numMarks) {
    const int size = int(ring.size());
    Mesh mesh;
    for (int slot = 0; slot < std::min(numMarks, size); ++slot) {
        const Section& current = ring[slot];
        if (current.lastIndex < 0 || current.lastIndex <= numMarks - size)
            continue;
        const Section& previous = ring[current.lastIndex % size];
        if (!IsZero(previous.pos) && !IsZero(previous.normal) && Distance(current.pos, previous.pos) < LongestSegment)
            AddQuad(mesh, previous, current);
    }
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace

void Zelk_Skidmarks::OnCreate() {
    Owner().SetPosition({});
    skidmarks.resize(std::max(maxMarks, 1));
    _renderer = Owner().Require<MeshRenderer>();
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

void Zelk_Skidmarks::OnLateFrame() {
    // A change during a worker's build stays pending until that is over.
    if (!updated || asyncDrawing)
        return;
    updated = false;
    if (Zelk_SceneManager::multithreadingSupported)
        DrawOnWorker();
    else
        Show(BuildMesh(skidmarks, numMarks));
}

Task<> Zelk_Skidmarks::DrawOnWorker() {
    asyncDrawing = true;
    try {
        Show(co_await RunOnWorker([ring = skidmarks, count = numMarks] { return BuildMesh(ring, count); }));
    } catch (const std::exception&) {
        Log::Exception();
    }
    asyncDrawing = false;
}

void Zelk_Skidmarks::Show(Mesh built) {
    Mesh& mesh = _renderer->OwnMesh();
    mesh.vertices = std::move(built.vertices);
    mesh.normals = std::move(built.normals);
    mesh.colors = std::move(built.colors);
    mesh.uvs = std::move(built.uvs);
    mesh.triangles = std::move(built.triangles);
    mesh.bounds = built.bounds;
    mesh.MarkChanged();
}
