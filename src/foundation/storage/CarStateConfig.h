#pragma once

#include "engine/scene/Resources.h"
#include "foundation/storage/CarState.h"

namespace Tavrin::Car {

/// One detail of a new car.
struct CarDetailStateConfig {
    std::string ID;
    int AmountOfInteractionForAssemble = 0;  ///< the number of screws
    bool IsInstalled = false;
    bool IsAssembled = false;  ///< its screws start screwed in
    bool CanDriveWithout = false;
    std::vector<std::string> ParentsIDs;
    FIELDS(CarDetailStateConfig, ID, AmountOfInteractionForAssemble, IsInstalled, IsAssembled, CanDriveWithout,
           ParentsIDs)
};

/// The car with which a new game starts.
struct CarStateConfig : engine::Asset {
    std::string ID;
    std::vector<CarDetailStateConfig> DetailConfigs;
    FIELDS(CarStateConfig, ID, DetailConfigs)

    CarState GetCarState() const;
    /// Fits a saved car of this id to this configuration, whatever the file held: the details and their tree become
    /// the configuration's, while whether each is installed, and its screws, stay as they were saved.
    void Mend(CarState& saved) const;
};

}  // namespace Tavrin::Car
