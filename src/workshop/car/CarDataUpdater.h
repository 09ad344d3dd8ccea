/*
 * Writes the length of the body's velocity into the CarData given to Setup, and publishes nothing
 * before that.
 */
#pragma once

#include "engine/physics/Rigidbody.h"
#include "workshop/car/CarData.h"

namespace Tavrin::Car {

/// Publishes the body's speed every frame.
class CarDataUpdater : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> _carRigidbody;
    FIELDS(CarDataUpdater, _carRigidbody)

    void Setup(CarData& data) { _data = data; }

private:
    void OnFrame() override {
        // A length has no sign, so reversing at 3 m/s also gives 3.
        if (_data)
            _data->Velocity.SetValue(engine::Length(_carRigidbody->Velocity()));
    }

    engine::Ref<CarData> _data;
};

}  // namespace Tavrin::Car
