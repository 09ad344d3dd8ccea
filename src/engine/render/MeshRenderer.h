#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"

#include <functional>

namespace engine {

class Enclosure;

/// Draws a mesh, with one material for each of its submeshes. Every renderer costs a draw call for each material, so
/// merge scenery into meshes some 50 m across.
class MeshRenderer : public Component {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    /// A simpler mesh with the same submeshes, for use from a distance on.
    struct DetailLevel {
        float distance = 0;  ///< metres from the camera to the bounds
        std::shared_ptr<Mesh> mesh;
    };

    std::shared_ptr<Mesh> mesh;  ///< shared with others: change it through OwnMesh
    Materials materials;         ///< shared with others: change one through OwnMaterial
    /// It stands still, so its shadow is baked and always shows. Set it before the renderer is enabled.
    bool isStatic = false;
    bool castShadows = true;
    bool receiveShadows = true;
    float drawDistance = Infinity;          ///< metres from the camera to the bounds, at the medium quality
    std::vector<DetailLevel> detailLevels;  ///< nearest first
    Ref<Enclosure> enclosedBy;              ///< which hides it while shut
    FIELDS(MeshRenderer, mesh, materials, isStatic, castShadows, receiveShadows, drawDistance, detailLevels, enclosedBy)
    /// Brings a mesh that is built on demand up to date. It runs before the bounds are read, which culling and drawing
    /// do first, and before CurrentMesh answers, so that work nobody looks at is never done.
    std::function<void()> updateWhenRead;

    /// The mesh, copied first unless it is this renderer's alone, which drops the detail levels. An empty one when
    /// there was none.
    Mesh& OwnMesh();
    /// The material of a slot, copied first unless it is this renderer's alone. None for an empty or unknown slot.
    std::shared_ptr<Material> OwnMaterial(int slot = 0);
    /// None for an empty or unknown slot.
    std::shared_ptr<Material> SharedMaterial(int slot = 0) const;
    int MaterialCount() const { return int(materials.size()); }

    /// Overrides for every slot, changed in place: `renderer.Properties().SetFloat("_Frozen", 1)`.
    PropertyBlock& Properties() { return _properties; }
    /// Overrides for one slot. They win over those for every slot.
    PropertyBlock& Properties(int slot);
    /// The slot's material with the overrides applied.
    Material ShownMaterial(int slot = 0) const;

    /// The mesh brought up to date first. None when there is none.
    const Mesh* CurrentMesh() const;
    /// Valid also while disabled or inactive. Without a mesh, the object's position.
    Bounds WorldBounds() const;

    /// Those that are active and enabled.
    static const std::vector<MeshRenderer*>& Live();
    /// Changes whenever a static renderer comes, goes or moves.
    static int StaticRevision();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    PropertyBlock _properties;
    std::vector<PropertyBlock> _slotProperties;
    std::weak_ptr<Mesh> _ownMesh;
    std::vector<std::weak_ptr<Material>> _ownMaterials;
    std::size_t _livePlace = 0;
};

MeshRenderer& AddRenderer(Object& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
/// Declares that every renderer on the object and below it stands still.
void MarkStatic(Object& root);

}  // namespace engine
