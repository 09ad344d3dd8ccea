#pragma once

#include "driving_modes/core/Pelto_Fwd.h"
#include "driving_modes/core/Pelto_GameStates.h"
#include "engine/core/Event.h"

/// The event hub of the driving modes. Listen to the events; raise them through the Event_ functions, which call the
/// listeners and then write a line to the log.
namespace Pelto_Events {

inline engine::Event<> OnMoneyChanged;      ///< the driving profile's money
inline engine::Event<> OnVehicleChangedMM;  ///< the showroom shows another car
inline engine::Event<Pelto_GameStates::GameState> OnGameStateChanged;
inline engine::Event<> OnMissionStarted;  ///< a countdown has ended
inline engine::Event<> OnMissionCountdownStarted;
inline engine::Event<> OnMissionChanged;    ///< a mission became the current one
inline engine::Event<> OnMissionCompleted;  ///< won or lost; the default mission is current again
inline engine::Event<Pelto_Player&> OnLocalPlayerSpawned;
inline engine::Event<Pelto_Player&> OnLocalPlayerWrecked;
inline engine::Event<Pelto_Player&> OnLocalPlayerBusted;
inline engine::Event<Pelto_Player&> OnLocalPlayerReleased;
inline engine::Event<float> OnCollision;  ///< of a police car, with the impulse in N s
inline engine::Event<> OnQualityChanged;
inline engine::Event<> OnAudioChanged;
inline engine::Event<> OnPaused;
inline engine::Event<> OnResumed;
inline engine::Event<> OnMainMenu;

void Event_OnMoneyChanged();
void Event_OnVehicleChangedMM();
void Event_GameStateChanged(Pelto_GameStates::GameState gameState);
void Event_OnMissionStarted();
void Event_OnMissionCountdownStarted();
void Event_OnMissionChanged();
void Event_OnMissionCompleted();
void Event_OnLocalPlayerSpawned(Pelto_Player& player);
void Event_OnLocalPlayerWrecked(Pelto_Player& player);
void Event_OnLocalPlayerBusted(Pelto_Player& player);
void Event_OnLocalPlayerReleased(Pelto_Player& player);
void Event_OnCollision(float impulse);
void Event_OnQualityChanged();
void Event_OnAudioChanged();
void Event_OnPaused();
void Event_OnResumed();
void Event_OnMainMenu();

}  // namespace Pelto_Events
