/*
 * Declares a component whose settings and run-time state sit apart. The settings, which are the
 * battery ids, three lamp groups, thresholds and flicker tuning, are public and listed in FIELDS.
 * The ids, flags and loop task that it works with are private and stay off that list.
 */
#pragma once

#include "foundation/quest_events/QuestEvent.h"
#include "vehicle/core/Zelk_Fwd.h"
#include "workshop/car/EmissiveRendererBinding.h"

#include <set>

namespace Tavrin::Car {

class InstalledDetail;

/// Makes the car's lamps glow while a battery is on it. It learns of the battery from the quest events alone.
class CarLightsController : public engine::Component {
public:
    using Lamps = std::vector<EmissiveRendererBinding>;

    // A detail counts by its id here or by reference in the next list.
    std::vector<std::string> _batteryDetailIds{"Moskvich Battery"};
    std::vector<engine::Ref<InstalledDetail>> _batteryInstalledDetails;  ///< their ids count too
    bool _treatBatteryAsInstalledOnStart = false;
    Lamps _headlights;
    Lamps _brakeLights;
    Lamps _tailLights;
    float _brakeThreshold = 0.1f;
    bool _headlightsRequireEngineRunning = true;
    bool _flickerOnBatteryInstalled = true;
    bool _skipFlickerOnFirstBatteryInstall = true;
    // With the default step of 0.08 s, 1.2 s has room for 15 steps.
    float _flickerDuration = 1.2f;  ///< seconds
    float _flickerStep = 0.08f;     ///< seconds
    float _flickerOnChance = 0.55f;
    bool _debugLog = false;
    // A new setting has to be added here as well as declared above.
    FIELDS(CarLightsController, _batteryDetailIds, _batteryInstalledDetails, _treatBatteryAsInstalledOnStart,
           _headlights, _brakeLights, _tailLights, _brakeThreshold, _headlightsRequireEngineRunning,
           _flickerOnBatteryInstalled, _skipFlickerOnFirstBatteryInstall, _flickerDuration, _flickerStep,
           _flickerOnChance, _debugLog)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void CollectBatteryIds();
    engine::Task<> TickEveryFrame();
    void Tick();
    void OnQuestEvent(const Quests::QuestEvent& event);
    void OnBatteryInstalled();
    void OnBatteryRemoved();
    engine::Task<> Flicker();
    void SwitchAllOff();
    void Trace(const std::string& text) const;

    // Being a set, it holds an id once even if both public lists supply it.
    std::set<std::string> _batteryIdSet;
    engine::Ref<Zelk_CarController> _carController;
    bool _hasBattery = false;
    bool _batteryInstalledOnce = false;
    bool _isFlickering = false;
    engine::Task<> _loop;
};

}  // namespace Tavrin::Car
