#pragma once

#include "engine/scene/Scene.h"
#include "vehicle/core/Zelk_Fwd.h"

#include <optional>

namespace engine {
class MeshRenderer;
}

namespace Tavrin::Car {

/// Freezes the car outside warm zones and thaws it inside. Frost shows on it, and weakens its engine and its helpers.
class CarFreezeController : public engine::Component {
public:
    float _frozen = 0;        ///< 0..100
    float _freezeRate = 1;    ///< per second
    float _unfreezeRate = 5;  ///< per second
    std::string _frozenShaderProperty = "_Frozen";
    std::vector<engine::Ref<engine::MeshRenderer>> _renderers;  ///< empty: all below it, also those fitted later
    float _engineImpact = 1;                                    ///< the share of the frost that reaches the engine
    float _stabilityImpact = 0.5f;                              ///< and the stability helpers
    FIELDS(CarFreezeController, _frozen, _freezeRate, _unfreezeRate, _frozenShaderProperty, _renderers, _engineImpact,
           _stabilityImpact)

    engine::Event<float> FrozenChanged;
    engine::Event<bool> WarmZoneChanged;  ///< on entering the first zone and on leaving the last

    float Frozen() const { return _frozen; }
    float Frozen01() const;
    bool IsFrozen() const { return _frozen >= 99.999f; }

    bool IsInWarmZone() const { return !_warmZones.empty(); }
    bool IsInWarmZoneOf(const engine::Component* zone) const;
    void EnterWarmZone(const engine::Component* zone);
    void ExitWarmZone(const engine::Component* zone);

private:
    /// One of the vehicle's figures. Whatever someone else writes there becomes its value when thawed.
    class Baseline {
    public:
        void Scale(float& figure, float factor);
        /// Whether the figure still holds what was last written there.
        bool Holds(float figure) const { return _lastWritten == figure; }

    private:
        float _thawed = 0;
        std::optional<float> _lastWritten;
    };

    void OnCreate() override;
    void OnEnable() override;

    engine::Task<> TickEveryFrame();
    void Tick(float deltaTime);
    void ApplyFrozenVisual(bool force);
    void ApplyFrozenToZelk();
    void ApplyFrozenToStability();

    std::vector<engine::Lifetime> _warmZones;
    float _lastAppliedFrozen01 = -999;
    engine::Scene::KeptSearch<engine::MeshRenderer> _allRenderers;
    std::optional<float> _lastEngineEffect;  ///< the effect that the engine's figures were last scaled by
    engine::Ref<Zelk_Engine> _engine;
    engine::Ref<Zelk_Stability> _stability;
    Baseline _engineBaseMaxRpm;
    Baseline _engineBasePeakTorque;
    Baseline _stabilityBaseSteerHelper;
    Baseline _stabilityBaseTractionHelper;
    Baseline _stabilityBaseAngularDragHelper;
    engine::Task<> _loop;
};

}  // namespace Tavrin::Car
