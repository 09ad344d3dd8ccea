#pragma once

#include "engine/geometry/TerrainData.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace engine {

class MeshRenderer;

/// Draws a terrain and its splat layers, with its lowest corner at the object. On creation it adds a child renderer
/// for each patch, coarser with distance.
class TerrainRenderer : public Component {
public:
    std::shared_ptr<TerrainData> data;
    std::vector<Color> layerColors;  ///< one for each splat layer; a missing one is white
    std::shared_ptr<Material>
        material;              ///< multiplies them; a world-mapped texture gives it grain. None is matte white
    bool castShadows = false;  ///< under a low sun, hills put a whole valley in the shade
    FIELDS(TerrainRenderer, data, layerColors, material, castShadows)

    /// Whether the renderer draws one of this terrain's patches.
    bool Draws(const MeshRenderer& renderer) const;

private:
    void OnCreate() override;

    std::vector<Ref<MeshRenderer>> _patches;
};

}  // namespace engine
