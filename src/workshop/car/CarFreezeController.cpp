/*
 * Raises or lowers the car's frost each frame, depending on whether a warm zone is listed, then
 * carries it over to the renderers' shader property and to the figures of the vehicle's engine and
 * stability helpers. Zones are listed through EnterWarmZone and ExitWarmZone. Each scaled figure
 * has a Baseline that remembers its thawed value, so the scaling can be repeated every frame
 * without piling up.
 */
#include "workshop/car/CarFreezeController.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_Engine.h"

#include <algorithm>

using namespace engine;

namespace Tavrin::Car {
namespace {

constexpr float FullyFrozen = 100;
constexpr float SmallestReportedChange = 0.0001f;
// Counted in the 0..1 share, unlike the change above, which is in points of 0..100: 0.0005 here is
// 0.05 points.
constexpr float SmallestShownChange = 0.0005f;

// The share of each figure that the full effect takes away.
constexpr float EngineLoss = 0.5f;
constexpr float SteerHelpLoss = 0.5f;
constexpr float TractionHelpLoss = 0.65f;
constexpr float AngularDragHelpLoss = 0.5f;

}  // namespace

void CarFreezeController::Baseline::Scale(float& figure, float factor) {
    if (figure != _lastWritten)
        _thawed = figure;
    figure = _thawed * factor;
    _lastWritten = figure;
}

float CarFreezeController::Frozen01() const {
    return Clamp01(_frozen / FullyFrozen);
}

bool CarFreezeController::IsInWarmZoneOf(const Component* zone) const {
    return zone && std::ranges::find(_warmZones, zone->Life()) != _warmZones.end();
}

// A zone is listed once however often it is entered, so a single exit takes it off.
void CarFreezeController::EnterWarmZone(const Component* zone) {
    if (!zone || IsInWarmZoneOf(zone))
        return;
    _warmZones.push_back(zone->Life());
    if (_warmZones.size() == 1)
        WarmZoneChanged(true);
}

void CarFreezeController::ExitWarmZone(const Component* zone) {
    if (zone && std::erase(_warmZones, zone->Life()) > 0 && _warmZones.empty())
        WarmZoneChanged(false);
}

void CarFreezeController::OnCreate() {
    // Searches up to the controller and then down from it, so the engine and the helpers may sit
    // on another branch than this component.
    if (const auto* controller = Owner().GetInParents<Zelk_CarController>(Inactive::Include)) {
        _engine = controller->Owner().GetInChildren<Zelk_Engine>(Inactive::Include);
        _stability = controller->Owner().GetInChildren<Zelk_Stability>(Inactive::Include);
    }
    ApplyFrozenVisual(true);
    ApplyFrozenToZelk();
}

void CarFreezeController::OnEnable() {
    if (_loop.IsDone())
        _loop = TickEveryFrame();
}

Task<> CarFreezeController::TickEveryFrame() {
    while (true) {
        co_await NextFrame();
        Tick(Time::Delta());
    }
}

void CarFreezeController::Tick(float deltaTime) {
    if (deltaTime <= 0)
        return;
    const float before = _frozen;
    // At the default rates, freezing from 0 to 100 takes 100 seconds and thawing back takes 20.
    _frozen = IsInWarmZone() ? Max(0, _frozen - _unfreezeRate * deltaTime)
                             : Min(FullyFrozen, _frozen + _freezeRate * deltaTime);
    if (Abs(_frozen - before) > SmallestReportedChange)
        FrozenChanged(_frozen);
    ApplyFrozenVisual(false);
    ApplyFrozenToZelk();
}

void CarFreezeController::ApplyFrozenVisual(bool force) {
    // Compared with the share last shown, not with the last frame's, so slow changes add up until
    // they are shown.
    if (!force && Abs(Frozen01() - _lastAppliedFrozen01) < SmallestShownChange)
        return;
    _lastAppliedFrozen01 = Frozen01();
    const auto show = [&](MeshRenderer* renderer) {
        if (renderer)
            renderer->Properties().SetFloat(_frozenShaderProperty, _lastAppliedFrozen01);
    };
    if (_renderers.empty())
        std::ranges::for_each(_allRenderers.InChildren(Owner(), Inactive::Include), show);
    else
        std::ranges::for_each(_renderers, [&](const Ref<MeshRenderer>& renderer) { show(renderer); });
}

void CarFreezeController::ApplyFrozenToZelk() {
    if (_engine && _engineImpact > 0) {
        const float effect = Clamp01(Frozen01() * _engineImpact);
        // Rebuilding the torque curve is dear: only when the frost or someone else's figures have changed.
        if (effect == _lastEngineEffect && _engineBaseMaxRpm.Holds(_engine->maxEngineRPM) &&
            _engineBasePeakTorque.Holds(_engine->maximumTorqueAsNM))
            return ApplyFrozenToStability();
        _lastEngineEffect = effect;
        _engineBaseMaxRpm.Scale(_engine->maxEngineRPM, 1 - EngineLoss * effect);
        _engineBasePeakTorque.Scale(_engine->maximumTorqueAsNM, 1 - EngineLoss * effect);
        _engine->CheckAndCreateNMCurve();
        _engine->UpdateMaximumSpeed();
    }
    ApplyFrozenToStability();
}

void CarFreezeController::ApplyFrozenToStability() {
    if (_stability && _stabilityImpact > 0) {
        // At full frost and the default impact of 0.5 the effect is 0.5: steering help falls to
        // 0.75 of its thawed value and traction help to 0.675.
        const float effect = Clamp01(Frozen01() * _stabilityImpact);
        _stabilityBaseSteerHelper.Scale(_stability->steerHelperStrength, 1 - SteerHelpLoss * effect);
        _stabilityBaseTractionHelper.Scale(_stability->tractionHelperStrength, 1 - TractionHelpLoss * effect);
        _stabilityBaseAngularDragHelper.Scale(_stability->angularDragHelperStrength, 1 - AngularDragHelpLoss * effect);
    }
}

}  // namespace Tavrin::Car
