#pragma once

#include "vehicle/core/Zelk_GenericComponent.h"

namespace engine {
class Light;
}

/// A light bar. While its siren is on, the red lights flicker in even seconds and the blue ones in odd seconds.
class Zelk_PoliceLights : public Zelk_GenericComponent {
public:
    enum class SirenMode { Off, On };

    SirenMode sirenMode = SirenMode::Off;
    std::vector<engine::Ref<engine::Light>> redLights;
    std::vector<engine::Ref<engine::Light>> blueLights;
    FIELDS(Zelk_PoliceLights, sirenMode, redLights, blueLights)

    void SetSiren(bool state) { sirenMode = state ? SirenMode::On : SirenMode::Off; }

private:
    void OnFrame() override;
};
