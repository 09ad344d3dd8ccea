#pragma once

#include "engine/scene/Object.h"
#include "foundation/storage/CarStateConfig.h"

namespace Tavrin::Car {

class CarView;

/// An authoring aid: logs where a car's configured tree and its slots disagree.
class CarConfigurationChecker : public engine::Component {
public:
    engine::Ref<Car::CarView> CarView;
    std::shared_ptr<CarStateConfig> CarConfig;
    FIELDS(CarConfigurationChecker, CarView, CarConfig)

    /// Looks for a slot for each configured detail.
    void ConfigViewCheck() const;
    /// Looks for a configured detail for each slot.
    void ViewConfigCheck() const;

private:
    std::vector<std::string> ConfiguredIds() const;
    std::vector<std::string> SlotIds() const;
};

}  // namespace Tavrin::Car
