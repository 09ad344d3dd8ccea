#pragma once

#include "vehicle/core/Zelk_GenericComponent.h"

namespace engine {
class BoxCollider;
}

/// Marks a stretch of a route, its object's box, with a speed. Drivers take no notice of it: they brake by the bends.
class Zelk_AIBrakeZone : public Zelk_GenericComponent {
public:
    engine::Ref<engine::BoxCollider> trigger;
    float targetSpeed = 50;  ///< km/h
    FIELDS(Zelk_AIBrakeZone, trigger, targetSpeed)

private:
    void OnCreate() override;
};

/// Groups a route's brake zones, and hides those in its list from rays.
class Zelk_AIBrakeZonesContainer : public Zelk_GenericComponent {
public:
    std::vector<engine::Ref<Zelk_AIBrakeZone>> brakeZones;
    FIELDS(Zelk_AIBrakeZonesContainer, brakeZones)

    void GetAllBrakeZones();

private:
    void OnCreate() override;
};
