#pragma once

#include "engine/core/Fields.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// The names of the 32 layers. Content defines all but the built-in ones.
namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0;        ///< "Default"
inline constexpr int IgnoreRaycast = 2;  ///< "Ignore Raycast"
inline constexpr int UI = 5;             ///< "UI"

void Define(int layer, std::string_view name);
/// -1 for an unknown name.
int Find(std::string_view name);
std::string_view Name(int layer);

}  // namespace Layers

/// A set of layers. Layers outside 0..31 and unknown names are in no set.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < Layers::Count ? 1u << layer : 0u}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return bits & Of(layer).bits; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
