#pragma once

#include "driving_modes/missions/APelto_Vehicle.h"
#include "engine/physics/Listeners.h"

namespace engine {
class AudioSource;
}

/// A computer-driven police car. It stands until a player with felony comes within its radius, then chases him with
/// its siren on, stops beside him when he is slow and arrests him. Hard hits wreck it.
class Pelto_AI_Cop : public APelto_Vehicle, public engine::ContactListener {
public:
    static constexpr float WantedFelony = 25;
    static constexpr float ArrestDistance = 15;  ///< metres
    static constexpr float ArrestSpeed = 20;     ///< km/h, at most

    float detectorRadius = 100;  ///< metres
    engine::Ref<Zelk_PoliceLights> policeSiren;
    engine::Ref<engine::AudioSource> sirenAudio;
    FIELDS(Pelto_AI_Cop, detectorRadius, policeSiren, sirenAudio)

    std::vector<engine::Ref<Pelto_Player>> targetsInZone;
    engine::Ref<Pelto_Player> targetChase;

    bool InPursue() const { return bool(targetChase); }

    void CheckTargets();
    Pelto_Player* GetClosestEnemy(const std::vector<Pelto_Player*>& enemies) const;
    void Navigation();
    void Stop();
    /// The editor's set-up of a new police car: its siren's sound and its light bar.
    void SetUp();

    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void OnEnable() override { ShowAddons(true); }
    void OnDisable() override { ShowAddons(false); }
    void OnPhysicsStep() override;
    void OnFrame() override;

    /// The chase target, when it is near and slow enough to be held.
    bool HoldsTarget();
};
