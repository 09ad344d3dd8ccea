#pragma once

#include <string>

/// The rest of the game's door into the driving modes. The profile file is always the truth: every getter reads it,
/// and every setter reads, changes and writes it.
namespace Pelto {

/// Reads the profile. Until its first gameplay is over, the settings supply the name and the money.
void Load();
void Save();

std::string GetPlayerName();
void SetPlayerName(std::string playerName);
int GetMoney();
/// A fine can take the money below 0.
void ChangeMoney(int amount);

/// Also sees to it that the default vehicle is owned. An index outside the catalogue reads as the default.
int GetVehicle();
void SetVehicle(int vehicleIndex);
void UnlockVehicle(int vehicleIndex);
void LockVehicle(int vehicleIndex);
void UnlockAllVehicles();
void LockAllVehicles();
bool IsOwnedVehicle(int vehicleIndex);

/// An index outside the scene list reads as the default.
int GetScene();
void SetScene(int sceneIndex);

float GetAudioVolume();
/// Also sets the listener's volume.
void SetAudioVolume(float volume);
float GetMusicVolume();
void SetMusicVolume(float volume);
bool GetShadows();
void SetShadows(bool state);
bool GetImageEffects();
void SetImageEffects(bool state);

bool IsFirstGameplay();
/// Clears the flag in memory only.
void SetFirstGameplay();

void PauseGame();
void ResumeGame();
void RestartGame();
/// Loads build index 0, the showroom.
void MainMenu();
void StartGameplayScene();
/// Deletes the profile and every preference, the saved game included, and loads the active scene again.
void ResetGame();

/// Switches every traffic car off; the spawner brings new ones around the camera.
void DisableTrafficForAWhile();
/// Switches the traffic's container off, or on again with its cars renewed.
void ToggleTrafficPermanently(bool state);

}  // namespace Pelto
