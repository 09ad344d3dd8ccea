#pragma once

#include "engine/core/Fields.h"

#include <string>
#include <vector>

namespace Tavrin::Car {

/// One screw of a detail.
struct ScrewState {
    int Index = 0;
    bool IsScrewed = false;
    FIELDS(ScrewState, Index, IsScrewed)
};

/// One detail of a car's tree, as it is saved.
struct CarDetailState {
    std::string ID;
    std::vector<std::string> ParentIDs;
    std::vector<std::string> ChildrenIds;  ///< derived from the parents of the other details
    bool IsInstalled = false;
    std::vector<ScrewState> ScrewStates;
    bool CanDriveWithout = false;
    FIELDS(CarDetailState, ID, ParentIDs, ChildrenIds, IsInstalled, ScrewStates, CanDriveWithout)

    bool IsAssembled() const { return IsInstalled; }
    bool IsRootDetail() const { return ParentIDs.empty(); }
    /// Screws are kept and saved, but the game asks nobody to turn them.
    bool HasScrews() const { return false; }
};

/// One car's tree of details, as it is saved.
struct CarState {
    std::string ID;
    std::vector<CarDetailState> Details;
    FIELDS(CarState, ID, Details)

    /// The first detail with that id, or none.
    CarDetailState* FindDetail(std::string_view id);
    /// Recomputes every list of children. Answers the parent ids that name no detail, once for each mention.
    std::vector<std::string> RebuildChildrenIds();
};

}  // namespace Tavrin::Car
