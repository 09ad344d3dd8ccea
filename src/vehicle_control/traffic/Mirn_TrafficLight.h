#pragma once

#include "engine/scene/Object.h"

namespace engine {
class BoxCollider;
class Light;
class MeshRenderer;
}  // namespace engine

/// Cycles red, green and yellow, and blocks its lane with a stop volume at red and yellow.
class Mirn_TrafficLight : public engine::Component {
public:
    enum class LightState { Red, Yellow, Green };

    engine::Ref<engine::BoxCollider> triggerCollider;  ///< on at red and yellow
    engine::Ref<engine::BoxCollider> triggerIgnoreCollider;
    engine::Ref<engine::MeshRenderer> redLight;
    engine::Ref<engine::MeshRenderer> yellowLight;
    engine::Ref<engine::MeshRenderer> greenLight;
    engine::Ref<engine::Light> redLightSource;
    engine::Ref<engine::Light> yellowLightSource;
    engine::Ref<engine::Light> greenLightSource;
    LightState lightState = LightState::Red;
    float redTimer = 30;  ///< seconds
    float yellowTimer = 2;
    float greenTimer = 20;
    float targetIntensity = 1;
    float timer = 0;  ///< seconds into the cycle
    /// Runs opposite to this one.
    engine::Ref<Mirn_TrafficLight> waitForThisLight;
    FIELDS(Mirn_TrafficLight, triggerCollider, triggerIgnoreCollider, redLight, yellowLight, greenLight, redLightSource,
           yellowLightSource, greenLightSource, lightState, redTimer, yellowTimer, greenTimer, targetIntensity, timer,
           waitForThisLight)

private:
    void OnCreate() override;
    void OnFrame() override;

    void Show(const engine::Ref<engine::MeshRenderer>& lamp, const engine::Ref<engine::Light>& source,
              engine::Color lit, bool on) const;
};
