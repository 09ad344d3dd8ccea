/*
 * Reduces ids to one spelling for comparison, so that "Front Left_Wheel" becomes "frontleftwheel".
 */
#include "foundation/quest_events/QuestIdUtil.h"

#include "engine/core/Text.h"

namespace Tavrin::Quests::QuestIdUtil {

std::string Normalize(std::string_view id) {
    if (engine::IsBlank(id))
        return {};
    constexpr std::string_view Separators = "\t\n\r _";
    std::string normalized = engine::ToLower(id);
    std::erase_if(normalized, [&](char each) { return Separators.find(each) != Separators.npos; });
    return normalized;
}

// Two blank ids are equal, whatever white space they hold, since both normalise to an empty
// string.
bool EqualsNormalized(std::string_view a, std::string_view b) {
    return Normalize(a) == Normalize(b);
}

}  // namespace Tavrin::Quests::QuestIdUtil
