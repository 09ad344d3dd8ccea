/*
 * Turns painted shapes into meshes with one material for each finish, and puts them on objects as
 * renderers. `finishes` and `materials` run in parallel, so the index from SlotOf serves both.
 * With and WithDistantForms leave the original alone and return a copy that shares its mesh.
 */
#include "content/models/Model.h"

#include "engine/render/MeshRenderer.h"

#include <algorithm>

using namespace engine;

namespace Tavrin::Models {

Model::Model(const Shape& shape) : mesh(std::make_shared<Mesh>(shape.Build())) {
    // The slots take their order from here, so it has to match the order of the sub-meshes in the
    // built mesh.
    for (int material : shape.Materials()) {
        finishes.push_back(Finish(material));
        materials.push_back(MaterialFor(Finish(material)));
    }
}

int Model::SlotOf(Finish finish) const {
    const auto found = std::ranges::find(finishes, finish);
    return found == finishes.end() ? -1 : int(found - finishes.begin());
}

Model Model::With(Finish finish, std::shared_ptr<Material> material) const {
    Model changed = *this;
    if (const int slot = SlotOf(finish); slot >= 0)
        changed.materials[slot] = std::move(material);
    return changed;
}

Model Model::WithDistantForms(std::span<const std::pair<float, float>> distanceAndCell) const {
    Model changed = *this;
    // Replaces earlier levels instead of adding to them. Each new level is simplified from the
    // full mesh, not from the level before, so losses do not pile up.
    changed.detailLevels.clear();
    for (auto [distance, cell] : distanceAndCell)
        changed.detailLevels.push_back({distance, std::make_shared<Mesh>(Simplified(*mesh, cell))});
    return changed;
}

MeshRenderer& Show(Object& object, const Model& model) {
    return object.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = model.mesh;
        renderer.materials = model.materials;
        renderer.detailLevels = model.detailLevels;
    });
}

MeshRenderer& AddModel(Object& parent, std::string name, const Model& model, Pose pose) {
    return Show(parent.AddChild(std::move(name), pose.position, pose.rotation), model);
}

}  // namespace Tavrin::Models
