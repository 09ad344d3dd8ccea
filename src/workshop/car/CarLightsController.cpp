/*
 * Drives the head, tail and brake lamps from the battery and the vehicle's state. Quest events
 * about installed and removed details are matched against the battery ids and change _hasBattery;
 * while it is set, Tick brings the lamps up to date every frame. A new battery may first make the
 * headlights flicker, and _isFlickering then keeps Tick away from the lamps.
 */
#include "workshop/car/CarLightsController.h"

#include "foundation/quest_events/QuestEventBus.h"
#include "foundation/quest_events/QuestIdUtil.h"
#include "vehicle/core/Zelk_CarController.h"
#include "workshop/assembly/InstalledDetail.h"

#include <algorithm>

using namespace engine;
using namespace Tavrin::Quests;

namespace Tavrin::Car {
namespace {

void Switch(CarLightsController::Lamps& lamps, bool isOn) {
    for (EmissiveRendererBinding& lamp : lamps)
        lamp.SetEnabled(isOn);
}

}  // namespace

void CarLightsController::OnCreate() {
    _carController = Owner().GetInParents<Zelk_CarController>(Inactive::Include);
    CollectBatteryIds();
    SwitchAllOff();
    _hasBattery = _treatBatteryAsInstalledOnStart;
    // A battery present from the start counts as the first install, so the next one may flicker
    // even when the first is to be skipped.
    _batteryInstalledOnce = _treatBatteryAsInstalledOnStart;
}

void CarLightsController::OnEnable() {
    QuestEventBus::Published.Add(this, &CarLightsController::OnQuestEvent);
    if (_loop.IsDone())
        _loop = TickEveryFrame();
}

void CarLightsController::OnDisable() {
    QuestEventBus::Published.RemoveAll(this);
}

void CarLightsController::CollectBatteryIds() {
    _batteryIdSet = {_batteryDetailIds.begin(), _batteryDetailIds.end()};
    for (const InstalledDetail* slot : _batteryInstalledDetails) {
        if (slot)
            _batteryIdSet.insert(slot->ID);
    }
    // A slot without an ID would otherwise leave a blank entry to be matched against events.
    std::erase_if(_batteryIdSet, IsBlank);
}

Task<> CarLightsController::TickEveryFrame() {
    while (true) {
        Tick();
        co_await NextFrame();
    }
}

void CarLightsController::Tick() {
    // Tail and brake lights also stay as they are during a flicker, since the whole update is left
    // out.
    if (!_hasBattery || _isFlickering)
        return;
    const bool isLit = (_carController && _carController->engineRunning) || !_headlightsRequireEngineRunning;
    Switch(_headlights, isLit);
    Switch(_tailLights, isLit);
    Switch(_brakeLights, _carController && _carController->brakeInput_V >= _brakeThreshold);
}

void CarLightsController::OnQuestEvent(const QuestEvent& event) {
    const bool isInstall = event.Name == QuestEvents::DetailInstalled;
    if ((!isInstall && event.Name != QuestEvents::DetailRemoved) || event.Id.empty())
        return;
    const bool isBattery = std::ranges::any_of(
        _batteryIdSet, [&](const std::string& id) { return QuestIdUtil::EqualsNormalized(id, event.Id); });
    Trace(Format("{0}: evt={1} id='{2}' isBattery={3}", ClassName(), event.Name, event.Id, isBattery));
    if (isBattery && isInstall)
        OnBatteryInstalled();
    else if (isBattery)
        OnBatteryRemoved();
}

void CarLightsController::OnBatteryInstalled() {
    Trace("CarLightsController: Battery installed event");
    _hasBattery = true;
    if (_flickerOnBatteryInstalled) {
        // Worked out before the flag is set below: with skipping on and no battery at the start,
        // the first install does not flicker and the second can.
        const bool skip = _skipFlickerOnFirstBatteryInstall && !_batteryInstalledOnce;
        Trace(Format("{0}: Flicker check. skipFirst={1} installedOnce={2}", ClassName(), skip, _batteryInstalledOnce));
        if (!skip && !_isFlickering)
            Flicker();
    }
    _batteryInstalledOnce = true;
}

void CarLightsController::OnBatteryRemoved() {
    _hasBattery = false;
    Trace("CarLightsController: Battery OFF");
    _isFlickering = false;
    // Needed here because Tick returns early without a battery and would leave the lamps as they
    // were.
    SwitchAllOff();
}

Task<> CarLightsController::Flicker() {
    _isFlickering = true;
    // A duration of 1 with a step of 0.25 gives four draws, and a chance of 0.7 lights the lamps
    // in about 70% of them.
    for (float elapsed = 0; elapsed < _flickerDuration; elapsed += _flickerStep) {
        Switch(_headlights, Random::Global().Value() <= _flickerOnChance);
        co_await Seconds(_flickerStep);
    }
    Switch(_headlights, false);
    _isFlickering = false;
}

void CarLightsController::SwitchAllOff() {
    Switch(_headlights, false);
    Switch(_brakeLights, false);
    Switch(_tailLights, false);
}

void CarLightsController::Trace(const std::string& text) const {
    if (_debugLog)
        Log::Info(text);
}

}  // namespace Tavrin::Car
