/*
 * Stores named bools that SetBool writes and TryGetBool reads, both through Find.
 */
#include "workshop/car/WarmZoneFlagTarget.h"

#include <algorithm>

namespace Tavrin::Car {

void WarmZoneFlagTarget::SetBool(std::string_view flagName, bool value) {
    if (Flag* flag = Find(flagName))
        flag->Value = value;
}

std::optional<bool> WarmZoneFlagTarget::TryGetBool(std::string_view flagName) {
    const Flag* flag = Find(flagName);
    return flag ? std::optional(flag->Value) : std::nullopt;
}

WarmZoneFlagTarget::Flag* WarmZoneFlagTarget::Find(std::string_view flagName) {
    const auto found = std::ranges::find(_flags, flagName, &Flag::Name);
    // The blank test is needed because a blank entry in the list would otherwise match a blank
    // name.
    return engine::IsBlank(flagName) || found == _flags.end() ? nullptr : &*found;
}

}  // namespace Tavrin::Car
