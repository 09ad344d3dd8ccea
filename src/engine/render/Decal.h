#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace engine {

/// Projects a material along its object's forward axis onto the opaque surfaces that face it inside a box. The box is
/// centred on the object and scales with it. A lit material makes a sticker, an unlit additive one a pool of light.
class Decal : public Component {
public:
    std::shared_ptr<Material> material;
    Vec3 size{1, 1, 1};
    float drawDistance = 60;  ///< metres
    FIELDS(Decal, material, size, drawDistance)
};

}  // namespace engine
