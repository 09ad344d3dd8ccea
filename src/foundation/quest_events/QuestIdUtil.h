#pragma once

#include <string>
#include <string_view>

/// Makes "Engine_Block" and "engine block" name the same thing.
namespace Tavrin::Quests::QuestIdUtil {

/// In lower case, without white space and underscores.
std::string Normalize(std::string_view id);
bool EqualsNormalized(std::string_view a, std::string_view b);

}  // namespace Tavrin::Quests::QuestIdUtil
