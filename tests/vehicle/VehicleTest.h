#pragma once

#include "content/vehicles/Grounds.h"
#include "content/vehicles/VehicleBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"
#include "vehicle/aids/Zelk_Input.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/drivetrain/Zelk_Axle.h"
#include "vehicle/drivetrain/Zelk_Clutch.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"

/// A level asphalt floor, and plain cars to put on it: the parts' default figures, rear drive, 0.33 m wheels and no
/// behaviour preset. What is written into `pedals` is what the player presses.
class VehicleTest : public EngineTest {
protected:
    using Place = Tavrin::Content::WheelPlace;
    using Change = std::function<void(const Tavrin::Content::BuiltVehicle&)>;

    VehicleTest();

    /// `change` runs on the template.
    static Zelk_CarController& MakeTemplate(const Change& change = {});
    /// Makes `car` a new car, which has run for a few steps.
    void AddCar(const Change& change = {});
    Zelk_WheelCollider& Wheel(Place place) { return *car->AllWheelColliders().at(int(place)); }
    /// Sends the car forwards at so many km/h.
    void Launch(float speed);

    engine::Ref<engine::Collider> floor;
    engine::Ref<Zelk_CarController> car;
    std::shared_ptr<Zelk_Inputs> pedals = std::make_shared<Zelk_Inputs>();
};
