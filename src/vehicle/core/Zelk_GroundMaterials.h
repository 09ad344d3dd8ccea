#pragma once

#include "engine/scene/Resources.h"
#include "vehicle/core/Zelk_Fwd.h"

namespace engine {
class AudioClip;
struct PhysicsMaterial;
}  // namespace engine

/// How each ground grips, sounds and marks. A collider tells its ground by its physics material.
struct Zelk_GroundMaterials : engine::Asset {
    struct GroundMaterialFrictions {
        std::shared_ptr<engine::PhysicsMaterial> groundMaterial;
        float forwardStiffness = 1;
        float sidewaysStiffness = 1;
        float slip = 0.25f;  ///< the total slip from which a tyre skids
        float damp = 1;      ///< N m s, on a wheel that is not driven
        float volume = 1;
        engine::Ref<engine::Object> groundParticles;  ///< a template
        std::shared_ptr<engine::AudioClip> groundSound;
        engine::Ref<Zelk_Skidmarks> skidmark;  ///< on a template
        FIELDS(GroundMaterialFrictions, forwardStiffness, sidewaysStiffness, slip, damp, volume)
    };

    /// The grounds of the terrains that have one physics material.
    struct TerrainFrictions {
        struct SplatmapIndexes {
            int index = 0;  ///< into `frictions`
        };

        std::shared_ptr<engine::PhysicsMaterial> groundMaterial;
        std::vector<SplatmapIndexes> splatmapIndexes;  ///< one for each splat layer
    };

    std::vector<GroundMaterialFrictions> frictions;  ///< the first also stands for all that is not listed
    std::vector<TerrainFrictions> terrainFrictions;
    FIELDS(Zelk_GroundMaterials, frictions)

    /// The stored asset; none when it is missing.
    static Zelk_GroundMaterials* Instance();
    /// Gives each particle template the Zelk_WheelSlipParticles that it lacks.
    void CheckWheelPrefabsForMissingScript() const;
};
