/*
 * Lights a bar's two lamp groups from the clock alone, easing each intensity towards its target
 * frame by frame, so no timer is kept.
 */
#include "vehicle_control/customization/Zelk_PoliceLights.h"

#include "engine/core/Time.h"
#include "engine/render/Light.h"

using namespace engine;

namespace {

constexpr float TicksPerSecond = 20;
constexpr float FadeRate = 50;  ///< per second

void Fade(const std::vector<Ref<Light>>& lights, float intensity) {
    for (Light* light : lights) {
        if (light)
            light->intensity = Lerp(light->intensity, intensity, Time::Delta() * FadeRate);
    }
}

}  // namespace

void Zelk_PoliceLights::OnFrame() {
    // One tick in three is lit: 2.12 s gives tick 42, lit; 2.17 s gives 43, dark.
    const bool flash = sirenMode == SirenMode::On && TruncateToInt(Time::Now() * TicksPerSecond) % 3 == 0;
    const bool redsTurn = TruncateToInt(Time::Now()) % 2 == 0;
    if (flash && redsTurn) {
        Fade(redLights, 1);
        return;
    }
    Fade(redLights, 0);
    Fade(blueLights, flash ? 1 : 0);
}
