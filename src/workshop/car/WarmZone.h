#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Object.h"

namespace Tavrin::Car {

class CarFreezeController;
class WarmZoneFlagTarget;

struct WarmZoneFlagBinding {
    engine::Ref<WarmZoneFlagTarget> Target;
    std::string FlagName;
    bool ValueInWarmZone = false;
    bool ValueOutWarmZone = false;
    FIELDS(WarmZoneFlagBinding, Target, FlagName, ValueInWarmZone, ValueOutWarmZone)
};

struct WarmZoneMemberBinding {
    engine::Ref<engine::Component> Target;
    std::string MemberName;  ///< a listed bool field, or the property "enabled"
    bool ValueInWarmZone = false;
    bool ValueOutWarmZone = false;
    FIELDS(WarmZoneMemberBinding, Target, MemberName, ValueInWarmZone, ValueOutWarmZone)
};

/// A heated trigger volume, in which cars thaw. It switches its bindings as the first car comes and the last one goes.
class WarmZone : public engine::Component, public engine::TriggerListener {
public:
    std::vector<WarmZoneFlagBinding> _flagBindings;
    std::vector<WarmZoneMemberBinding> _memberBindings;
    float _safetyRescanInterval = 0.25f;  ///< seconds
    FIELDS(WarmZone, _flagBindings, _memberBindings, _safetyRescanInterval)

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    struct Visitor {
        engine::Ref<CarFreezeController> car;
        std::vector<engine::Ref<engine::Collider>> colliders;  ///< as they were when it came
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    Visitor* FindVisitor(const CarFreezeController* car);
    bool IsCarOverlappingZone(const Visitor& visitor) const;
    void ForceOutUnlessOverlapping(CarFreezeController* car);
    void Rescan();
    void ApplyBindings(bool isOccupied) const;

    std::vector<Visitor> _carsInside;
    engine::Ref<engine::Collider> _zoneCollider;
    float _rescanTimer = 0;
};

/// Whether the box around any working one of a car's colliders meets the box around the zone's, touching included.
bool TouchesZone(const engine::Object& car, const std::vector<engine::Ref<engine::Collider>>& colliders,
                 const engine::Collider& zone);

}  // namespace Tavrin::Car
