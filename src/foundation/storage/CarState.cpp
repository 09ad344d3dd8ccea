/*
 * Finds details by id and derives the lists of children from the parents that the details name.
 */
#include "foundation/storage/CarState.h"

#include <algorithm>

namespace Tavrin::Car {

CarDetailState* CarState::FindDetail(std::string_view id) {
    const auto found = std::ranges::find(Details, id, &CarDetailState::ID);
    return found != Details.end() ? &*found : nullptr;
}

std::vector<std::string> CarState::RebuildChildrenIds() {
    // All lists are emptied before the first is filled, since a child may stand before or after
    // its parent in Details.
    for (CarDetailState& detail : Details)
        detail.ChildrenIds.clear();

    std::vector<std::string> unknownParents;
    for (const CarDetailState& detail : Details) {
        for (const std::string& parentId : detail.ParentIDs) {
            if (CarDetailState* parent = FindDetail(parentId))
                parent->ChildrenIds.push_back(detail.ID);
            else
                unknownParents.push_back(parentId);
        }
    }
    return unknownParents;
}

}  // namespace Tavrin::Car
