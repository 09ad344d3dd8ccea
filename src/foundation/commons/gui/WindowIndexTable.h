#pragma once

#include "foundation/commons/gui/IPresenter.h"

namespace BrellumCommons::GuiSystem {

/// The order of one layer's windows. A new entry takes the place that was freed last, and an index one above that of
/// the entry in the last place; two windows can therefore share an index.
class WindowIndexTable {
public:
    struct Entry {
        engine::Ref<IPresenter> presenter;
        int index = 0;
    };

    bool IsEmpty() const { return _places.size() == _freePlaces.size(); }
    /// -1 when it has none.
    int IndexOf(const IPresenter& presenter) const;
    /// Answers the index that it has, or else a new one.
    int Assign(IPresenter& presenter);
    void Remove(const IPresenter& presenter);
    /// By index, and then by place.
    std::vector<Entry> InOrder() const;

private:
    std::optional<std::size_t> PlaceOf(const IPresenter& presenter) const;
    int NextIndex() const;

    std::vector<std::optional<Entry>> _places;
    std::vector<std::size_t> _freePlaces;
};

}  // namespace BrellumCommons::GuiSystem
