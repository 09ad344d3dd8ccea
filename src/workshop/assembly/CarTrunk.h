#pragma once

#include "engine/scene/Object.h"

#include <array>
#include <optional>

namespace Tavrin::Car {

class CarDoor;
class FurnitureBoxItem;

/// The places where bought details arrive in their boxes. A box can be reached only while the lid is open.
class CarTrunk : public engine::Component {
public:
    engine::Ref<CarDoor> _trunkDoor;
    std::vector<engine::Ref<engine::Object>> _slots;  ///< only the first three are used
    FIELDS(CarTrunk, _trunkDoor, _slots)

    int Capacity() const { return static_cast<int>(_slots.size()); }
    bool IsFull() const { return !FirstFreePlace(); }
    /// Stands the box in the first free place.
    bool TryStoreBox(FurnitureBoxItem* box);
    /// Swings a closed lid open.
    void OpenTrunk();
    void NotifyBoxTaken(const FurnitureBoxItem* box);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<std::size_t> FirstFreePlace() const;
    void UpdateBoxAccess();

    std::array<engine::Ref<FurnitureBoxItem>, 3> _boxes;
};

}  // namespace Tavrin::Car
