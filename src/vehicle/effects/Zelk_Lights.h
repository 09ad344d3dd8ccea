#pragma once

#include "vehicle/core/Zelk_Component.h"
#include "vehicle/effects/Zelk_Light.h"

/// A vehicle's light switches and its indicator relay. Each lamp reads them for itself.
class Zelk_Lights : public Zelk_Component {
public:
    std::vector<engine::Ref<Zelk_Light>> lights;
    bool lowBeamHeadlights = false;
    bool highBeamHeadlights = false;
    bool indicatorsLeft = false;
    bool indicatorsRight = false;
    bool indicatorsAll = false;
    bool highBeamWithLowBeamOnly = false;
    FIELDS(Zelk_Lights, lights, lowBeamHeadlights, highBeamHeadlights, indicatorsLeft, indicatorsRight, indicatorsAll,
           highBeamWithLowBeamOnly)

    bool brakeLights = false;
    bool reverseLights = false;
    float indicatorTimer = 0;  ///< the phase of the blink, 0..1 seconds
    bool tailLightFound = false;
    bool highBeamLightFound = false;

    void RegisterLight(Zelk_Light& newLight);
    /// Lists the lamps below this part, and no others.
    void GetAllLights();
    std::vector<Zelk_Light*> Headlights() const;
    std::vector<Zelk_Light*> Brakelights() const;
    std::vector<Zelk_Light*> Reverselights() const;
    std::vector<Zelk_Light*> Indicatorlights() const;
    void Reload() override { indicatorTimer = 0; }

private:
    bool TakeSlot(Zelk_CarController& car) override;
    void OnFrame() override;
    std::vector<Zelk_Light*> OfTypes(std::initializer_list<Zelk_Light::LightType> types) const;
};
