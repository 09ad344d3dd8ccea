/*
 * Moves binding overrides as one string between the shared action asset and a single preference
 * key; without an asset, neither direction does anything.
 */
#include "vehicle_control/input/Zelk_RebindSaveLoad.h"

#include "engine/input/InputActionAsset.h"
#include "engine/storage/Preferences.h"
#include "vehicle/core/Zelk_InputActions.h"

using namespace engine;

namespace {

// Changing this key would leave bindings that players have already saved unread.
constexpr std::string_view Key = "rebinds";

InputActionAsset* Actions() {
    const Zelk_InputActions* holder = Zelk_InputActions::Instance();
    return holder ? holder->inputActions.get() : nullptr;
}

}  // namespace

void Zelk_RebindSaveLoad::Save() {
    if (const InputActionAsset* actions = Actions())
        Preferences::SetString(Key, actions->SaveOverrides());
}

void Zelk_RebindSaveLoad::Load() {
    if (const std::string saved = Preferences::GetString(Key); !saved.empty() && Actions())
        Actions()->LoadOverrides(saved);
}
