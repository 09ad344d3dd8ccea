/*
 * Keeps the items' starting poses by list index, and turns the number still pending into the
 * mission's percentage and target.
 */
#include "driving_modes/missions/Pelto_ItemObjective.h"

using namespace engine;

void Pelto_ItemObjective::ClearProgress() {
    percentage = NoProgress;
    percentageOver = 100;
    currentTarget = {};
}

void Pelto_ItemObjective::RecordPoses(const std::vector<Object*>& items) {
    defaultPositions.assign(items.size(), {});
    defaultRotations.assign(items.size(), {});
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]) {
            defaultPositions[i] = items[i]->Position();
            defaultRotations[i] = items[i]->Rotation();
        }
    }
}

void Pelto_ItemObjective::PutBack(Object& item, std::size_t index, bool unlessAtOrigin) const {
    // An index without a recorded pose leaves the item where it is.
    if (index >= defaultPositions.size() || (unlessAtOrigin && IsZero(defaultPositions[index])))
        return;
    item.SetPose(defaultPositions[index], defaultRotations[index]);
}

bool Pelto_ItemObjective::Publish(int remaining, int total, const std::vector<Object*>& items) {
    if (remaining <= 0 || total <= 0) {
        ClearProgress();
        // An objective without items is not complete: a total of 0 answers false.
        return remaining == 0 && total >= 1;
    }
    percentage = 100 - Clamp(float(remaining) / float(total), 0, 1) * 100;
    percentageOver = 100;
    // With 5 items and 2 remaining, 60 percent is published and items[3] is next. This relies on
    // the items being done in list order.
    const Object* next = items[std::size_t(total - remaining)];
    currentTarget = next ? next->Position() : Vec3();
    return false;
}
