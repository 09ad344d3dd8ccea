#pragma once

#include "engine/render/TextLayout.h"

namespace engine {

/// Every character of a text, white space too, with the typeface, size and colour that its tags give it. What is not
/// a known tag stays in the text.
std::vector<TextLayout::Letter> ReadRichText(std::string_view text, const TextStyle& style);

}  // namespace engine
