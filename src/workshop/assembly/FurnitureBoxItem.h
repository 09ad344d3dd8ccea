#pragma once

#include "workshop/assembly/DetachedDetailView.h"

#include <functional>

namespace Lumaro::Bastel {
class FurnitureBox;
}

namespace Tavrin::Car {

class CarTrunk;

/// The box in which a bought detail arrives. It is carried like a detail, but never goes on the car.
class FurnitureBoxItem : public DetachedDetailView {
public:
    /// The layer of everything that lies loose.
    static constexpr int DETAIL_LAYER = 31;

    engine::Ref<engine::Object> _contentRoot;        ///< the box itself when not set
    engine::Ref<Lumaro::Bastel::FurnitureBox> _box;  ///< found on the same object when not set
    FIELDS(FurnitureBoxItem, _contentRoot, _box)

    /// Puts a copy of the template inside, in place of what was there.
    void Pack(const DetachedDetailView* detailTemplate);
    bool HasPackedDetail() const { return _packedDetail; }
    /// Empty for an empty box.
    std::string PackedDetailId() const { return _packedDetail ? _packedDetail->ID : std::string(); }
    /// Opens the lids, hands over the detail and vanishes. False, and no call back, for a box that cannot open.
    bool OpenAndExtract(std::function<void(DetachedDetailView&)> onExtracted);
    bool IsOpening() const { return static_cast<bool>(_onExtracted); }

    void SetOwnerTrunk(CarTrunk* trunk);
    bool IsInTrunk() const { return _ownerTrunk; }
    void SetInteractionEnabled(bool isEnabled) { CollisionEnable(isEnabled); }
    static void SetLayerRecursively(engine::Object& root, int layer) { root.SetLayerWithChildren(layer); }

protected:
    void OnCreate() override;
    void OnParentChanged() override;

private:
    void OnOpened();

    engine::Ref<DetachedDetailView> _packedDetail;
    std::function<void(DetachedDetailView&)> _onExtracted;
    engine::Ref<CarTrunk> _ownerTrunk;
};

}  // namespace Tavrin::Car
