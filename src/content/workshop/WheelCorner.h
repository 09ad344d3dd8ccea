#pragma once

#include "engine/scene/Object.h"
#include "vehicle/core/Zelk_Fwd.h"

namespace Tavrin::Car {
class ICarConstructorService;
class InstalledWheel;
}  // namespace Tavrin::Car

namespace Tavrin::Content {

/// One corner of the workshop car. With its wheel on, the slot rolls and steers with the vehicle's wheel; without, an
/// axle stand holds the body up. The slot cannot simply hang on the vehicle's wheel, which hides while it is off.
class WheelCorner : public engine::Component {
public:
    engine::Ref<Car::InstalledWheel> slot;
    engine::Ref<Zelk_WheelCollider> wheel;
    engine::Ref<engine::Object> stand;
    /// Beside the slot, whose own renderers all go dark when a carried wheel is fitted.
    engine::Ref<engine::Object> screws;
    FIELDS(WheelCorner, slot, wheel, stand, screws)

    void Inject(engine::Container& services) override;

private:
    void OnCreate() override;
    void OnStart() override { Follow(); }
    void OnLateFrame() override { Follow(); }

    void Follow() const;

    engine::Ref<Car::ICarConstructorService> _tree;
    engine::Vec3 _hub;  ///< in the car's space
};

}  // namespace Tavrin::Content
