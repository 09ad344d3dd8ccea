#pragma once

#include "engine/scene/Object.h"

#include <string>

namespace Tavrin::Car {

enum class DetailCategory { Engine, Wheels, Battery, Tuning };

/// What a loose detail and its slot on the car have in common.
class DetailViewBase : public engine::Component {
public:
    std::string ID;
    DetailCategory Category = DetailCategory::Tuning;
    engine::Ref<engine::Object> VisualCenter;

    // What a detail of the engine category makes of the vehicle's engine. They are never saved.
    float minEngineRPM = 750;
    float maxEngineRPM = 7000;
    float maximumTorqueAsNM = 200;
    float peakRPM = 4000;
    float maxSpeed = 180;  ///< km/h
    FIELDS(DetailViewBase, ID, Category, VisualCenter, minEngineRPM, maxEngineRPM, maximumTorqueAsNM, peakRPM, maxSpeed)

    float MinEngineRPM() const { return minEngineRPM; }
    float MaxEngineRPM() const { return maxEngineRPM; }
    float MaximumTorqueAsNM() const { return maximumTorqueAsNM; }
    float PeakRPM() const { return peakRPM; }
    float MaxSpeed() const { return maxSpeed; }

    void CopyEngineFigures(const DetailViewBase& from) {
        minEngineRPM = from.minEngineRPM;
        maxEngineRPM = from.maxEngineRPM;
        maximumTorqueAsNM = from.maximumTorqueAsNM;
        peakRPM = from.peakRPM;
        maxSpeed = from.maxSpeed;
    }

protected:
    DetailViewBase() = default;
};

}  // namespace Tavrin::Car
