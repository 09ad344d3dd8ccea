/*
 * Lets renderers share meshes and materials until one of them needs its own, which is then copied
 * and remembered by a weak pointer. Property overrides are laid over a copy of the material when
 * it is read. Enabled renderers are entered in a list for the whole program, beside a counter that
 * tells when static shadows are out of date.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// In no lasting order: each renderer knows its index here as _livePlace, and OnDisable moves the
// last one into the gap.
std::vector<MeshRenderer*> liveRenderers;
int staticRevision = 0;

}  // namespace

Mesh& MeshRenderer::OwnMesh() {
    // A mesh assigned since the last copy no longer matches and is copied in its turn. The null
    // test comes first because a missing mesh equals an expired _ownMesh.
    if (!mesh || mesh != _ownMesh.lock()) {
        mesh = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
        _ownMesh = mesh;
        // Simpler versions of the shared mesh would no longer show what is done to this one.
        detailLevels.clear();
    }
    return *mesh;
}

std::shared_ptr<Material> MeshRenderer::OwnMaterial(int slot) {
    if (slot < 0 || slot >= MaterialCount() || !materials[slot])
        return nullptr;
    // Keeps the two lists parallel, and comes before the reference below, which a resize could
    // leave dangling.
    _ownMaterials.resize(materials.size());
    // Lamps ask every frame: whether the slot still holds this renderer's copy is told by the owner alone, which
    // takes no lock.
    const std::weak_ptr<Material>& own = _ownMaterials[slot];
    if (own.owner_before(materials[slot]) || materials[slot].owner_before(own)) {
        materials[slot] = MakeMaterial(*materials[slot]);
        _ownMaterials[slot] = materials[slot];
    }
    return materials[slot];
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial(int slot) const {
    return slot >= 0 && slot < MaterialCount() ? materials[slot] : nullptr;
}

PropertyBlock& MeshRenderer::Properties(int slot) {
    if (slot < 0)
        throw std::out_of_range(fmt::format("{} has no material slot {}", Owner().Path(), slot));
    // Asking for slot 2 first also makes empty blocks for 0 and 1. Growing may move the blocks, so
    // a reference from an earlier call should not be kept.
    if (slot >= std::ssize(_slotProperties))
        _slotProperties.resize(slot + 1);
    return _slotProperties[slot];
}

Material MeshRenderer::ShownMaterial(int slot) const {
    std::shared_ptr<Material> shared = SharedMaterial(slot);
    Material shown = shared ? *shared : Material();
    _properties.ApplyTo(shown);
    if (slot >= 0 && slot < std::ssize(_slotProperties))
        _slotProperties[slot].ApplyTo(shown);
    return shown;
}

const Mesh* MeshRenderer::CurrentMesh() const {
    if (updateWhenRead)
        updateWhenRead();
    return mesh.get();
}

Bounds MeshRenderer::WorldBounds() const {
    if (updateWhenRead)
        updateWhenRead();
    if (!mesh)
        return Bounds::Around(Owner().Position());
    // A box without extent is taken as not yet computed. Once it has one, it is not refreshed
    // here, so whoever moves vertices recalculates it.
    if (mesh->bounds.min == mesh->bounds.max && !mesh->vertices.empty())
        mesh->RecalculateBounds();
    return mesh->bounds.Transformed(Owner().WorldMatrix());
}

const std::vector<MeshRenderer*>& MeshRenderer::Live() {
    return liveRenderers;
}

int MeshRenderer::StaticRevision() {
    return staticRevision;
}

void MeshRenderer::OnEnable() {
    _livePlace = liveRenderers.size();
    liveRenderers.push_back(this);
    OnMoved();
}

void MeshRenderer::OnDisable() {
    // With four live, disabling the one at 1 moves the one at 3 there. A loop over Live that
    // disables renderers would miss the one moved.
    MeshRenderer* last = liveRenderers.back();
    last->_livePlace = _livePlace;
    liveRenderers[_livePlace] = last;
    liveRenderers.pop_back();
    OnMoved();
}

void MeshRenderer::OnMoved() {
    if (isStatic && castShadows)
        ++staticRevision;
}

MeshRenderer& AddRenderer(Object& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    return object.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = std::move(mesh);
        renderer.materials = {std::move(material)};
    });
}

void MarkStatic(Object& root) {
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include))
        renderer->isStatic = true;
    // Setting the flag calls no hook, so the change is counted here, once for the whole tree.
    ++staticRevision;
}

}  // namespace engine
