#pragma once

class Pelto_UI_Options;

namespace engine {
class Object;
}

namespace Tavrin::Content {

/// The driving options in a column: sound and music, quality, shadows and image effects, and a button among `buttons`
/// that opens the keys, off phones. The options component goes on `keeper`, which is always active, so that the stored
/// switches hold from the start.
Pelto_UI_Options& AddOptionsPage(engine::Object& column, engine::Object& buttons, engine::Object& screen,
                                 engine::Object& keeper);

}  // namespace Tavrin::Content
