#pragma once

#include "engine/scene/Object.h"

/// No traffic vehicle is switched on within `radius` of it.
class Mirn_DontSpawnAround : public engine::Component {
public:
    float radius = 25;  ///< metres
    FIELDS(Mirn_DontSpawnAround, radius)

    static inline engine::Event<Mirn_DontSpawnAround&> OnDontSpawnAroundSpawned;
    static inline engine::Event<Mirn_DontSpawnAround&> OnDontSpawnAroundDisabled;

private:
    void OnEnable() override { OnDontSpawnAroundSpawned(*this); }
    void OnDisable() override { OnDontSpawnAroundDisabled(*this); }
};
