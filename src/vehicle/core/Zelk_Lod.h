#pragma once

#include "vehicle/core/Zelk_Component.h"

/// Switches a vehicle's costly parts off as it gets further from the camera.
class Zelk_Lod : public Zelk_Component {
public:
    bool forceToFirstLevel = false;
    bool forceToLatestLevel = false;
    float lodFactor = 0.8f;  ///< 0.1..1; higher keeps the detail for longer
    FIELDS(Zelk_Lod, forceToFirstLevel, forceToLatestLevel, lodFactor)

    int currentLODLevel = 0;  ///< 0 (everything runs) .. 3

    /// What the distances are multiplied by, 0.5..1.5.
    float LODFactor() const { return 0.5f + engine::InverseLerp(0.1f, 1, lodFactor); }
    int GetLODLevel() const;
    void LODLevelChanged();
    void Reload() override;

private:
    bool TakeSlot(Zelk_CarController& car) override;
    void OnCreate() override;
    void OnFrame() override;

    std::vector<engine::Ref<Zelk_WheelCollider>> wheelColliders;
    engine::Ref<Zelk_AeroDynamics> aeroDynamics;
    engine::Ref<Zelk_Stability> stability;
    engine::Ref<Zelk_Damage> damage;
    engine::Ref<Zelk_Lights> lights;
    engine::Ref<Zelk_Audio> audios;
    engine::Ref<Zelk_Particles> particles;
    engine::Ref<Zelk_WheelBlur> wheelBlur;
    int currentLODLevel_Old = 0;
};
