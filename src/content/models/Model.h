#pragma once

#include "content/models/Palette.h"
#include "engine/render/MeshRenderer.h"

#include <span>
#include <string>
#include <vector>

namespace Tavrin::Models {

/// A finished mesh with the materials of its sub-meshes. Copies share the mesh.
struct Model {
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<Finish> finishes;                                 ///< what each material is
    std::vector<engine::MeshRenderer::DetailLevel> detailLevels;  ///< shared, like the mesh

    Model() = default;
    /// From a shape painted with the palette. A shape can be passed wherever a model is wanted.
    Model(const engine::Shape& shape);

    /// The index of that material, or -1.
    int SlotOf(Finish finish) const;
    /// The same mesh with another material for one finish, if it has that finish.
    Model With(Finish finish, std::shared_ptr<engine::Material> material) const;
    /// Simpler forms for drawing from afar: from each distance in metres on, the vertices within a cube of the
    /// cell's size merge. Nearest first.
    Model WithDistantForms(std::span<const std::pair<float, float>> distanceAndCell) const;
};

/// Gives the object a renderer.
engine::MeshRenderer& Show(engine::Object& object, const Model& model);
/// Adds a child with a renderer.
engine::MeshRenderer& AddModel(engine::Object& parent, std::string name, const Model& model, engine::Pose pose = {});

}  // namespace Tavrin::Models
