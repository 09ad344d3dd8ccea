/*
 * Holds one table of layer names for the whole program, and turns names into layer numbers and
 * masks.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <array>
#include <string>

namespace engine {
namespace {

std::array<std::string, Layers::Count>& Names() {
    static std::array<std::string, Layers::Count> names{"Default", "", "Ignore Raycast", "", "", "UI"};
    return names;
}

}  // namespace

void Layers::Define(int layer, std::string_view name) {
    // Throws std::out_of_range for a layer outside 0..31.
    Names().at(layer) = name;
}

int Layers::Find(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    // Undefined layers have empty names, so an empty search would otherwise match one of them.
    return name.empty() || found == Names().end() ? -1 : static_cast<int>(found - Names().begin());
}

std::string_view Layers::Name(int layer) {
    return layer >= 0 && layer < Count ? Names()[layer] : std::string_view();
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names)
        mask = mask | Of(Layers::Find(name));
    return mask;
}

}  // namespace engine
