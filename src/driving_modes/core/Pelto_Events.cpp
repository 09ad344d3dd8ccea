/*
 * Raises the driving modes' events: each function calls the listeners first and then logs one
 * line. Two helpers serve the events without a value and those that carry a player; the game state
 * and the collision, which carry other values, are raised directly.
 */
#include "driving_modes/core/Pelto_Events.h"

#include "driving_modes/core/Pelto_Player.h"

using namespace engine;

namespace Pelto_Events {
namespace {

// A listener that raises another event gets that event's line into the log before this one.
void Raise(const Event<>& event, std::string_view logLine) {
    event();
    Log::Info(logLine);
}

// The name is read after the listeners have run, so none of them may destroy the player at once.
void RaiseForPlayer(const Event<Pelto_Player&>& event, Pelto_Player& player, std::string_view whatHappened) {
    event(player);
    Log::Info(Format("Player named {0} {1}.", player.Name(), whatHappened));
}

}  // namespace

// Carries no amount. Pelto::ChangeMoney raises it after saving, so a listener can read the new sum
// with Pelto::GetMoney.
void Event_OnMoneyChanged() {
    Raise(OnMoneyChanged, "Player money changed.");
}

void Event_OnVehicleChangedMM() {
    Raise(OnVehicleChangedMM, "Player vehicle changed in the main menu.");
}

void Event_GameStateChanged(Pelto_GameStates::GameState gameState) {
    OnGameStateChanged(gameState);
    Log::Info(Format("Game state has been changed to: {0}.", gameState));
}

void Event_OnMissionStarted() {
    Raise(OnMissionStarted, "Mission has been started.");
}

void Event_OnMissionCountdownStarted() {
    Raise(OnMissionCountdownStarted, "Mission has been countdowned.");
}

// The return to the default mission does not raise this; OnMissionCompleted stands for it.
void Event_OnMissionChanged() {
    Raise(OnMissionChanged, "Mission has been changed.");
}

// A lost mission logs the same line, so the log alone does not tell a win from a loss.
void Event_OnMissionCompleted() {
    Raise(OnMissionCompleted, "Mission has been completed.");
}

void Event_OnLocalPlayerSpawned(Pelto_Player& player) {
    RaiseForPlayer(OnLocalPlayerSpawned, player, "spawned");
}

void Event_OnLocalPlayerWrecked(Pelto_Player& player) {
    RaiseForPlayer(OnLocalPlayerWrecked, player, "wrecked");
}

void Event_OnLocalPlayerBusted(Pelto_Player& player) {
    RaiseForPlayer(OnLocalPlayerBusted, player, "busted");
}

void Event_OnLocalPlayerReleased(Pelto_Player& player) {
    RaiseForPlayer(OnLocalPlayerReleased, player, "released");
}

void Event_OnCollision(float impulse) {
    OnCollision(impulse);
    Log::Info("Player collided.");
}

void Event_OnQualityChanged() {
    Raise(OnQualityChanged, "Quality has been changed.");
}

void Event_OnAudioChanged() {
    Raise(OnAudioChanged, "Audio has been changed.");
}

void Event_OnPaused() {
    Raise(OnPaused, "Paused the game.");
}

void Event_OnResumed() {
    Raise(OnResumed, "Resumed the game.");
}

void Event_OnMainMenu() {
    Raise(OnMainMenu, "Returned to the main menu.");
}

}  // namespace Pelto_Events
