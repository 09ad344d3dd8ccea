/*
 * Loads the settings asset by name and picks the handling preset in force.
 */
#include "vehicle/core/Zelk_Settings.h"

Zelk_Settings* Zelk_Settings::Instance() {
    return engine::Resources::Load<Zelk_Settings>("Zelk_Settings").get();
}

const Zelk_Settings::BehaviorType* Zelk_Settings::SelectedBehaviorType() const {
    // With three presets, indices 0 to 2 select one.
    if (!overrideBehavior || behaviorSelectedIndex < 0 || behaviorSelectedIndex >= std::ssize(behaviorTypes))
        return nullptr;
    return &behaviorTypes[behaviorSelectedIndex];
}
