#include "engine/render/Surfaces.h"

#include "engine/render/Enclosure.h"
#include "engine/render/Environment.h"
#include "engine/render/LiveComponents.h"
#include "engine/render/Quality.h"
#include "engine/render/TerrainRenderer.h"

#include <unordered_map>

namespace engine {
namespace {

/// A mesh whose diagonal covers fewer pixels than this is left out.
constexpr float LeastPixels = 4;

/// Whether a box from -1 to 1 holds the whole of the bounds, which are in the world.
bool Holds(const Mat4& worldToBox, const Bounds& bounds) {
    Bounds inBox = bounds.Transformed(worldToBox);
    return glm::all(glm::greaterThanEqual(inBox.min, Vec3(-1))) && glm::all(glm::lessThanEqual(inBox.max, Vec3(1)));
}

/// Which way a submesh's faces look, in the mesh's space: each within `spread` of `axis`, and all within the ball.
/// A submesh whose faces look every way has no spread below a right angle, and never looks away as a whole.
struct Facing {
    Vec3 axis;
    float cosSpread = -1;
    float sinSpread = 0;
    Vec3 center;
    float radius = 0;
    /// How far out in the whole mesh the faces lie, by their area: 0 at its middle, 1 on its bounds.
    float outward = 0;
};

/// `whole` is the bounds of all the mesh's vertices.
Facing FacingOf(const Mesh& mesh, Mesh::SubMesh part, const Bounds& whole) {
    std::vector<Vec3> normals;
    Vec3 sum;
    float area = 0;
    float outward = 0;
    Vec3 halfSize = glm::max(whole.Extents(), Vec3(1e-3f));
    Bounds box = Bounds::Around(part.count > 0 ? mesh.vertices[mesh.triangles[part.start]] : Vec3());
    for (std::uint32_t i = part.start; i + 2 < part.start + part.count; i += 3) {
        Vec3 a = mesh.vertices[mesh.triangles[i]], b = mesh.vertices[mesh.triangles[i + 1]],
             c = mesh.vertices[mesh.triangles[i + 2]];
        for (Vec3 corner : {a, b, c})
            box.Include(Bounds::Around(corner));
        Vec3 normal = Cross(b - a, c - a);
        // A face with no area covers no pixel.
        if (SquaredLength(normal) < 1e-20f)
            continue;
        float faceArea = Length(normal);
        area += faceArea;
        outward += faceArea * Length(((a + b + c) / 3.f - whole.Center()) / halfSize);
        normals.push_back(normal / faceArea);
        sum += normals.back();
    }
    outward /= Max(area, 1e-20f);
    if (normals.empty() || SquaredLength(sum) < 1e-12f)
        return {.outward = outward};
    Facing facing{.axis = sum / Length(sum), .cosSpread = 1, .center = box.Center(), .outward = outward};
    for (Vec3 normal : normals)
        facing.cosSpread = Min(facing.cosSpread, Dot(normal, facing.axis));
    if (facing.cosSpread <= 0)
        return {.outward = outward};
    facing.sinSpread = glm::sqrt(Max(1 - facing.cosSpread * facing.cosSpread, 0.f));
    for (std::uint32_t i = part.start; i < part.start + part.count; ++i)
        facing.radius = Max(facing.radius, Distance(facing.center, mesh.vertices[mesh.triangles[i]]));
    return facing;
}

/// Whether every face turns its back on a viewer at `eye`, or, with `isDirection`, on one who looks that way from
/// afar. In the mesh's space, where any transform keeps each face's sides as they are.
bool LooksAway(const Facing& facing, Vec3 eye, bool isDirection) {
    if (facing.cosSpread <= 0)
        return false;
    Vec3 toFaces = isDirection ? eye : facing.center - eye;
    float distance = Length(toFaces);
    if (distance <= (isDirection ? 0 : facing.radius))
        return false;
    // The least that a line of sight into the ball runs along any of the normals, which is above zero only when
    // every face is seen from behind.
    float cosAngle = Dot(toFaces, facing.axis) / distance;
    float sinAngle = glm::sqrt(Max(1 - cosAngle * cosAngle, 0.f));
    float cosWorst = cosAngle * facing.cosSpread - sinAngle * facing.sinSpread;
    return isDirection ? cosWorst > 0 : distance * cosWorst > facing.radius;
}

struct Facings {
    std::weak_ptr<Mesh> mesh;
    std::uint32_t version = 0;
    bool isKnown = false;
    std::vector<Facing> parts;
};

const std::vector<Facing>& FacingsOf(const std::shared_ptr<Mesh>& mesh) {
    static std::unordered_map<const Mesh*, Facings> known;
    static std::size_t sizeAtSweep = 64;
    if (known.size() > 2 * sizeAtSweep) {
        std::erase_if(known, [](const auto& entry) { return entry.second.mesh.expired(); });
        sizeAtSweep = std::max<std::size_t>(known.size(), 64);
    }
    // A mesh that changed since it was last drawn may change every frame: it is looked at once it holds still.
    Facings& facings = known[mesh.get()];
    bool isOther = facings.mesh.owner_before(mesh) || mesh.owner_before(facings.mesh);
    if (isOther || facings.version != mesh->Version()) {
        facings = {.mesh = mesh, .version = mesh->Version()};
    } else if (!facings.isKnown) {
        facings.isKnown = true;
        Bounds whole = Bounds::Around(mesh->vertices.empty() ? Vec3() : mesh->vertices.front());
        for (Vec3 vertex : mesh->vertices)
            whole.Include(Bounds::Around(vertex));
        for (int slot = 0; slot < mesh->SubMeshCount(); ++slot)
            facings.parts.push_back(FacingOf(*mesh, mesh->SubMeshAt(slot), whole));
    }
    return facings.parts;
}

/// What is known of the submesh that a surface shows, if anything.
const Facing* FacingOf(const ShownSurface& surface, const std::vector<Facing>& facings) {
    const std::vector<Mesh::SubMesh>& parts = surface.mesh->subMeshes;
    auto slot = std::ranges::find_if(parts, [&](const Mesh::SubMesh& part) {
        return part.start == surface.part.start && part.count == surface.part.count;
    });
    std::size_t index = parts.empty() ? 0 : std::size_t(slot - parts.begin());
    return index < facings.size() ? &facings[index] : nullptr;
}

/// Leaves out the renderer's submeshes, from `first` on, that show only the backs of their faces to the view.
void DropThoseLookingAway(const MeshRenderer& renderer, const View& view, const std::vector<Facing>& facings,
                          std::vector<ShownSurface>& surfaces, std::size_t first) {
    if (std::ranges::none_of(facings, [](const Facing& facing) { return facing.cosSpread > 0; }))
        return;
    Mat4 toLocal = glm::inverse(renderer.Owner().WorldMatrix());
    bool fromAfar = view.IsOrthographic();
    Vec3 eye = fromAfar ? Vec3(toLocal * Vec4(view.Forward(), 0)) : TransformPoint(toLocal, view.Position());
    auto looksAway = [&](const ShownSurface& surface) {
        const Facing* facing = FacingOf(surface, facings);
        return !surface.material.doubleSided && facing && LooksAway(*facing, eye, fromAfar);
    };
    surfaces.erase(std::remove_if(surfaces.begin() + std::ptrdiff_t(first), surfaces.end(), looksAway), surfaces.end());
}

/// Puts the renderer's solid submeshes, from `first` on, that lie further out in its mesh before those within. Drawn
/// first, a car's paint hides its cabin and underside, whose pixels are then never shaded. See-through ones keep their
/// order, in which they blend.
void PutOuterPartsFirst(const std::vector<Facing>& facings, std::vector<ShownSurface>& surfaces, std::size_t first) {
    auto parts = std::ranges::subrange(surfaces.begin() + std::ptrdiff_t(first), surfaces.end());
    if (facings.empty() || parts.size() < 2)
        return;
    auto outward = [&](const ShownSurface& surface) {
        const Facing* facing = FacingOf(surface, facings);
        return surface.IsBlended() ? -Infinity : facing ? facing->outward : 0.f;
    };
    // Most are in order already, and are left without the sort's buffer.
    if (!std::ranges::is_sorted(parts, std::greater(), outward))
        std::ranges::stable_sort(parts, std::greater(), outward);
}

}  // namespace

const std::shared_ptr<Mesh>& MeshAt(const MeshRenderer& renderer, float distance) {
    static const std::shared_ptr<Mesh> none;
    if (distance > renderer.drawDistance * Quality::Current().reach)
        return none;
    distance /= Quality::Current().detail;
    const std::shared_ptr<Mesh>* mesh = &renderer.mesh;
    for (const MeshRenderer::DetailLevel& level : renderer.detailLevels)
        if (distance >= level.distance)
            mesh = &level.mesh;
    return *mesh;
}

void AppendSurfaces(const MeshRenderer& renderer, float distance, std::vector<ShownSurface>& surfaces) {
    const std::shared_ptr<Mesh>& mesh = MeshAt(renderer, distance);
    if (!mesh)
        return;
    Bounds bounds = renderer.WorldBounds();
    const Object* parent = renderer.Owner().Parent();
    const TerrainRenderer* terrain = parent ? parent->Get<TerrainRenderer>() : nullptr;
    bool isTerrain = terrain && terrain->Draws(renderer);
    for (int slot = 0; slot < std::min(mesh->SubMeshCount(), renderer.MaterialCount()); ++slot) {
        if (!renderer.materials[slot] || mesh->SubMeshAt(slot).count == 0)
            continue;
        surfaces.push_back({.mesh = mesh,
                            .part = mesh->SubMeshAt(slot),
                            .material = renderer.ShownMaterial(slot),
                            .toWorld = renderer.Owner().WorldMatrix(),
                            .bounds = bounds,
                            .distance = distance,
                            .receiveShadows = renderer.receiveShadows,
                            .isTerrain = isTerrain});
    }
}

std::vector<ShownSurface> VisibleSurfaces(const View& view, LayerMask layers) {
    float leastPixels = LeastPixels / Quality::Current().reach;
    std::vector<std::pair<const Interior*, Mat4>> shutRooms;
    for (const Interior* room : LiveComponents<Interior>())
        if (room->HidesContentsFrom(view.Position()))
            shutRooms.emplace_back(room, room->WorldToBox());
    std::vector<ShownSurface> surfaces;
    for (const MeshRenderer* renderer : MeshRenderer::Live()) {
        if (!layers.Contains(renderer->Owner().Layer()) || IsEnclosedFrom(*renderer, view.Position()))
            continue;
        Bounds bounds = renderer->WorldBounds();
        if (std::ranges::any_of(shutRooms, [&](const auto& room) {
                return Holds(room.second, bounds) && !renderer->Owner().IsWithin(room.first->Owner());
            }))
            continue;
        float distance = view.DistanceTo(bounds);
        if (view.Sees(bounds) && Length(bounds.Size()) * view.PixelsPerMetre(distance) >= leastPixels) {
            std::size_t first = surfaces.size();
            AppendSurfaces(*renderer, distance, surfaces);
            if (first == surfaces.size())
                continue;
            const std::vector<Facing>& facings = FacingsOf(surfaces[first].mesh);
            DropThoseLookingAway(*renderer, view, facings, surfaces, first);
            PutOuterPartsFirst(facings, surfaces, first);
        }
    }
    return surfaces;
}

}  // namespace engine
