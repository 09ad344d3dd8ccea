#pragma once

class Pelto_UI_Options;

namespace engine {
class Object;
}

#include <string_view>

namespace Tavrin::Content {

/// The localized name of a quality level, from the lowest.
std::string_view QualityKey(int level);

/// The driving options in a column: sound and music, quality, shadows and image effects, and a button among `buttons`
/// that opens the keys, off phones. The options component goes on `keeper`, which is always active, so that the stored
/// switches hold from the start. The keys window is `width` wide: that of the panel over which it opens, which it then
/// covers whole.
Pelto_UI_Options& AddOptionsPage(engine::Object& column, engine::Object& buttons, engine::Object& screen,
                                 engine::Object& keeper, float width);

}  // namespace Tavrin::Content
