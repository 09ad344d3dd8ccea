/*
 * Hands out the settings resource, or one shared set of defaults while there is none to load.
 */
#include "driving_modes/core/Pelto_Settings.h"

Pelto_Settings* Pelto_Settings::Instance() {
    return engine::Resources::Load<Pelto_Settings>(ResourceName).get();
}

const Pelto_Settings& Pelto_Settings::OrDefaults() {
    static const Pelto_Settings defaults;
    const Pelto_Settings* settings = Instance();
    return settings ? *settings : defaults;
}
