/*
 * Builds a new car from its configuration and fits a saved car to it. Mend starts from a freshly
 * built car and copies the saved progress onto it, so the tree is built in one place.
 */
#include "foundation/storage/CarStateConfig.h"

namespace Tavrin::Car {

namespace {

CarDetailState NewDetail(const CarDetailStateConfig& config) {
    CarDetailState detail{.ID = config.ID,
                          .ParentIDs = config.ParentsIDs,
                          .IsInstalled = config.IsInstalled,
                          .CanDriveWithout = config.CanDriveWithout};
    // A count of 3 gives screws 0, 1 and 2; zero or less gives none.
    for (int index = 0; index < config.AmountOfInteractionForAssemble; ++index)
        detail.ScrewStates.push_back({.Index = index, .IsScrewed = config.IsAssembled});
    return detail;
}

}  // namespace

CarState CarStateConfig::GetCarState() const {
    CarState car{.ID = ID};
    for (const CarDetailStateConfig& config : DetailConfigs)
        car.Details.push_back(NewDetail(config));
    for (const std::string& unknownParent : car.RebuildChildrenIds())
        engine::Log::Warning(unknownParent + " is null");
    return car;
}

void CarStateConfig::Mend(CarState& saved) const {
    if (saved.ID != ID)
        return;
    CarState mended = GetCarState();
    for (CarDetailState& detail : mended.Details) {
        const CarDetailState* stored = saved.FindDetail(detail.ID);
        // A detail the save does not know keeps its configured start values.
        if (!stored)
            continue;
        detail.IsInstalled = stored->IsInstalled;
        // With a different number of screws the saved ones are not carried over, and the
        // configured ones stay.
        if (stored->ScrewStates.size() == detail.ScrewStates.size()) {
            for (std::size_t index = 0; index < detail.ScrewStates.size(); ++index)
                detail.ScrewStates[index].IsScrewed = stored->ScrewStates[index].IsScrewed;
        }
    }
    // Replaced only after the loop, because stored points into the old list.
    saved.Details = std::move(mended.Details);
}

}  // namespace Tavrin::Car
