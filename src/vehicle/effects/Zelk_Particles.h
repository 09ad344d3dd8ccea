#pragma once

#include "vehicle/core/Zelk_Component.h"

class Zelk_WheelSlipParticles;

namespace engine {
class ParticleSystem;
struct Collision;
}  // namespace engine

/// A vehicle's sparks, from impacts, scrapes and bare rims, and what its slipping wheels throw up.
class Zelk_Particles : public Zelk_Component {
public:
    using Systems = std::vector<engine::Ref<engine::ParticleSystem>>;

    struct WheelParticles {
        engine::Ref<Zelk_WheelCollider> wheelCollider;
        /// By ground; none for one without particles.
        std::vector<engine::Ref<Zelk_WheelSlipParticles>> allWheelParticles;
    };

    engine::Ref<engine::Object> contactSparklePrefab;
    engine::Ref<engine::Object> scratchSparklePrefab;
    engine::Ref<engine::Object> wheelSparklePrefab;
    engine::LayerMask collisionFilter = engine::LayerMask::All();  ///< what sparks when it is scraped
    int maximumContactSparkle = 5;                                 ///< impacts at a time, and scrapes
    FIELDS(Zelk_Particles, contactSparklePrefab, scratchSparklePrefab, wheelSparklePrefab, collisionFilter,
           maximumContactSparkle)

    Systems contactSparkeList;
    Systems scratchSparkeList;
    Systems wheelSparkleList;  ///< by wheel
    std::vector<WheelParticles> wheelParticles;

    void OnCollision(const engine::Collision& collision);
    void OnCollisionStay(const engine::Collision& collision);
    void OnCollisionExit(const engine::Collision& collision);

    /// Ends every emission, which would otherwise go on for as long as the part is disabled.
    void Reload() override;

private:
    bool TakeSlot(Zelk_CarController& car) override;
    void OnStart() override;
    void OnFrame() override;

    void FillPool(Systems& pool, const engine::Object* prefab);
    void EquipWheel(Zelk_WheelCollider& wheel);
};
