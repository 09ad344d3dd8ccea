#pragma once

#include "vehicle_control/customization/Zelk_Customizer.h"

namespace engine {
class WheelCollider;
}

/// Applies the handling set: headlight and wheel-smoke colours, cambers, and the suspension of each axle.
class Zelk_VehicleUpgrade_CustomizationManager : public Zelk_UpgradeComponent {
public:
    /// The vehicle's own set, taken once.
    Zelk_CustomizationData customizationDataDefault;

    /// The set in use: the loadout's own once initialised.
    Zelk_CustomizationData& CustomizationData();
    /// From now on the set in use is the loadout's.
    void ShareWith(Zelk_CustomizationLoadout& loadout);

    using Zelk_UpgradeComponent::Initialize;
    void Initialize() override;
    void Restore() override;
    /// Asks the vehicle's damage part for a repair, when it has one.
    void Repair();

    void SetHeadlightsColor(engine::Color color);
    void SetSmokeColor(engine::Color color);
    void SetFrontCambers(float angle);
    void SetRearCambers(float angle);
    void SetFrontSuspensionsTargetPos(float targetPosition);
    void SetRearSuspensionsTargetPos(float targetPosition);
    void SetAllSuspensionsTargetPos(float targetPosition);
    void SetFrontSuspensionsDistances(float distance);
    void SetRearSuspensionsDistances(float distance);
    void SetFrontSuspensionsSpringForce(float force);
    void SetRearSuspensionsSpringForce(float force);
    void SetFrontSuspensionsSpringDamper(float damper);
    void SetRearSuspensionsSpringDamper(float damper);

    /// The vehicle's set as it stands.
    void Capture(Zelk_CustomizationData& data);

private:
    engine::Routine InitializeAtFrameEnd();
    /// Takes the loadout's set as the one in use, as it stands.
    bool Bind();
    void Apply(const Zelk_CustomizationData& data);
    template <class Change>
    void ForAxle(bool front, Change change);
    /// Sets both wheels of an axle, then stores and saves the value.
    void SetSuspension(bool front, float Zelk_CustomizationData::* field, float value,
                       void (*set)(engine::WheelCollider&, float));

    Zelk_CustomizationData _own;
    std::shared_ptr<Zelk_CustomizationLoadout> _shared;
};
