#include "foundation/commons/gui/WindowIndexTable.h"

#include <algorithm>

namespace BrellumCommons::GuiSystem {

int WindowIndexTable::IndexOf(const IPresenter& presenter) const {
    const auto place = PlaceOf(presenter);
    return place ? _places[*place]->index : -1;
}

int WindowIndexTable::Assign(IPresenter& presenter) {
    if (const int kept = IndexOf(presenter); kept >= 0)
        return kept;
    const Entry entry{presenter, NextIndex()};
    if (_freePlaces.empty()) {
        _places.push_back(entry);
    } else {
        _places[_freePlaces.back()] = entry;
        _freePlaces.pop_back();
    }
    return entry.index;
}

void WindowIndexTable::Remove(const IPresenter& presenter) {
    if (const auto place = PlaceOf(presenter)) {
        _places[*place].reset();
        _freePlaces.push_back(*place);
    }
}

std::vector<WindowIndexTable::Entry> WindowIndexTable::InOrder() const {
    std::vector<Entry> entries;
    for (const auto& place : _places)
        if (place && place->presenter)
            entries.push_back(*place);
    std::ranges::stable_sort(entries, {}, &Entry::index);
    return entries;
}

std::optional<std::size_t> WindowIndexTable::PlaceOf(const IPresenter& presenter) const {
    for (std::size_t place = 0; place < _places.size(); ++place)
        if (_places[place] && _places[place]->presenter.Get() == &presenter)
            return place;
    return std::nullopt;
}

int WindowIndexTable::NextIndex() const {
    const auto last =
        std::find_if(_places.rbegin(), _places.rend(), [](const auto& place) { return place.has_value(); });
    return last != _places.rend() ? (*last)->index + 1 : 0;
}

}  // namespace BrellumCommons::GuiSystem
