#pragma once

/// Keeps the player's own bindings in the preference store.
namespace Zelk_RebindSaveLoad {

/// Does not flush the store.
void Save();
/// Replaces every override. An empty value changes nothing; nor does a malformed one, which is logged.
void Load();

}  // namespace Zelk_RebindSaveLoad
