#pragma once

#include "driving_modes/missions/APelto_Mission.h"

/// What the checkpoint and trailblazer missions share: items among the objective's children, to be done in child
/// order, each put back where it stood when the objective was created.
class Pelto_ItemObjective : public APelto_Mission {
public:
    std::vector<engine::Vec3> defaultPositions;
    std::vector<engine::Quat> defaultRotations;

protected:
    Pelto_ItemObjective(std::string startInfo, float seconds) : APelto_Mission(std::move(startInfo), seconds) {}

    /// Forgets the progress that it has published.
    void ClearProgress();
    /// Records the present poses of the items.
    void RecordPoses(const std::vector<engine::Object*>& items);
    /// Puts an item back at its recorded pose. Skips an item recorded at the origin when `unlessAtOrigin`.
    void PutBack(engine::Object& item, std::size_t index, bool unlessAtOrigin) const;
    /// Publishes the share done and the next item, and answers whether every item is done. The item at the place
    /// given by the number done is the target.
    bool Publish(int remaining, int total, const std::vector<engine::Object*>& items);

    /// The items' objects, with none for an item that is gone.
    template <class Item>
    static std::vector<engine::Object*> ObjectsOf(const std::vector<engine::Ref<Item>>& items) {
        std::vector<engine::Object*> objects;
        for (Item* item : items)
            objects.push_back(item ? &item->Owner() : nullptr);
        return objects;
    }
    /// Those that exist and are not yet done.
    template <class Item>
    static int Pending(const std::vector<engine::Ref<Item>>& items, bool Item::* done) {
        return int(std::ranges::count_if(items, [&](const Item* item) { return item && !(item->*done); }));
    }
};
