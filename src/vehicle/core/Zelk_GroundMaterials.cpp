/*
 * Loads the table of grounds and completes its particle templates. Grounds without a template are
 * skipped, and one that has the script gains no second.
 */
#include "vehicle/core/Zelk_GroundMaterials.h"

#include "vehicle/effects/Zelk_WheelSlipParticles.h"

Zelk_GroundMaterials* Zelk_GroundMaterials::Instance() {
    return engine::Resources::Load<Zelk_GroundMaterials>("Zelk_GroundMaterials").get();
}

void Zelk_GroundMaterials::CheckWheelPrefabsForMissingScript() const {
    for (const GroundMaterialFrictions& ground : frictions) {
        if (ground.groundParticles)
            ground.groundParticles->GetOrAdd<Zelk_WheelSlipParticles>();
    }
}
