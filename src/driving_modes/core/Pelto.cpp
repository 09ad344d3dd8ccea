/*
 * Turns calls from the rest of the game into work on the saved profile, the clock, the audio
 * listener or the scene list. Getters go through Read and most setters through Edit: both take the
 * profile lock and load the file into the shared saveData, and Edit then saves it again. Indexes
 * and volumes are checked when they are read, so the setters store what they are given. Pausing
 * and resuming share one remembered time scale and raise their events once the new state is in
 * force.
 */
#include "driving_modes/core/Pelto.h"

#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_PlayerVehicles.h"
#include "driving_modes/core/Pelto_SaveGameManager.h"
#include "driving_modes/core/Pelto_Settings.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "foundation/quest_events/QuestEventBus.h"

using namespace engine;

namespace Pelto {
namespace {

constexpr int MainMenuScene = 0;

std::optional<float> defaultTimeScale;  ///< the scale in force at the first pause or resume

template <class T>
T Read(T Pelto_SaveData::* member) {
    // Load takes the lock again while it is held here, so it has to be one that the same thread
    // can take twice.
    const auto lock = Pelto_SaveGameManager::Lock();
    Load();
    return Pelto_SaveGameManager::saveData.*member;
}

// Loads first, so that the change is made to what the file holds and not to an older copy in
// memory. Saves even when the change altered nothing.
void Edit(const std::function<void(Pelto_SaveData& profile)>& change) {
    const auto lock = Pelto_SaveGameManager::Lock();
    Load();
    change(Pelto_SaveGameManager::saveData);
    Save();
}

template <class T>
void Write(T Pelto_SaveData::* member, T value) {
    Edit([&](Pelto_SaveData& profile) { profile.*member = value; });
}

int CatalogueSize() {
    const Pelto_PlayerVehicles* catalogue = Pelto_PlayerVehicles::Instance();
    return catalogue ? int(catalogue->playerVehicles.size()) : 0;
}

// With a count of 3, index 2 stays and index 3 falls back. With a count of 0, even index 0 does.
int IndexOrDefault(int index, int count, int fallback) {
    return index >= 0 && index < count ? index : fallback;
}

// Must run before the scale is changed: a 0 set by a pause would otherwise be remembered, and
// resuming would leave the game frozen.
void RememberTimeScale() {
    // The clocks start afresh with the engine, and so does the scale to return to.
    static const bool forgottenOnStop = [] {
        Loop::Hook(Loop::Stage::Shutdown, [] { defaultTimeScale.reset(); });
        return true;
    }();
    (void)forgottenOnStop;
    if (!defaultTimeScale)
        defaultTimeScale = Time::Scale();
}

}  // namespace

void Load() {
    const auto lock = Pelto_SaveGameManager::Lock();
    const bool stored = Pelto_SaveGameManager::Load();
    Pelto_SaveData& profile = Pelto_SaveGameManager::saveData;
    // While the flag is set, each load puts the default name and money over the stored ones. An
    // edit that changes either must therefore clear the flag too.
    if (!profile.firstGameplay)
        return;

    const Pelto_Settings& settings = Pelto_Settings::OrDefaults();
    profile.playerName = settings.defaultPlayerName;
    profile.playerMoney = settings.defaultMoney;
    // These three can be chosen before the first gameplay is over, and a stored choice must survive.
    if (!stored) {
        profile.selectedVehicle = settings.defaultSelectedVehicleIndex;
        profile.audioVolume = settings.defaultAudioVolume;
        profile.musicVolume = settings.defaultMusicVolume;
    }
}

void Save() {
    Pelto_SaveGameManager::Save();
}

std::string GetPlayerName() {
    return Read(&Pelto_SaveData::playerName);
}

void SetPlayerName(std::string playerName) {
    Edit([&](Pelto_SaveData& profile) {
        profile.playerName = std::move(playerName);
        profile.firstGameplay = false;
    });
}

int GetMoney() {
    return Read(&Pelto_SaveData::playerMoney);
}

void ChangeMoney(int amount) {
    Edit([&](Pelto_SaveData& profile) {
        // The load before this edit has filled in the default money, so the amount is added to
        // that: a default of 1000 and a change of -200 give 800. If the flag stayed set, the next
        // load would bring back 1000.
        profile.firstGameplay = false;
        profile.playerMoney = SaturatingAdd(profile.playerMoney, amount);
    });
    Pelto_Events::Event_OnMoneyChanged();
}

// Writes the profile as well as reading it, because UnlockVehicle saves on each call.
int GetVehicle() {
    const int defaultVehicle = Pelto_Settings::OrDefaults().defaultSelectedVehicleIndex;
    UnlockVehicle(defaultVehicle);
    const int selected = Read(&Pelto_SaveData::selectedVehicle);
    // Making the catalogue builds its cars, which the default vehicle can do without.
    return selected == defaultVehicle ? selected : IndexOrDefault(selected, CatalogueSize(), defaultVehicle);
}

void SetVehicle(int vehicleIndex) {
    Write(&Pelto_SaveData::selectedVehicle, vehicleIndex);
}

void UnlockVehicle(int vehicleIndex) {
    Edit([&](Pelto_SaveData& profile) {
        if (std::ranges::count(profile.ownedVehicles, vehicleIndex) == 0)
            profile.ownedVehicles.push_back(vehicleIndex);
    });
}

void LockVehicle(int vehicleIndex) {
    Edit([&](Pelto_SaveData& profile) { std::erase(profile.ownedVehicles, vehicleIndex); });
}

// Each vehicle is a load and a save of its own, so a catalogue of 10 writes the profile 10 times.
void UnlockAllVehicles() {
    for (int index = 0; index < CatalogueSize(); ++index)
        UnlockVehicle(index);
}

// The default vehicle is locked as well, until the next GetVehicle unlocks it again.
void LockAllVehicles() {
    for (int index = 0; index < CatalogueSize(); ++index)
        LockVehicle(index);
}

bool IsOwnedVehicle(int vehicleIndex) {
    return std::ranges::count(Read(&Pelto_SaveData::ownedVehicles), vehicleIndex) > 0;
}

int GetScene() {
    return IndexOrDefault(Read(&Pelto_SaveData::selectedScene), Scene::Count(), Pelto_SaveData().selectedScene);
}

void SetScene(int sceneIndex) {
    Write(&Pelto_SaveData::selectedScene, sceneIndex);
}

float GetAudioVolume() {
    return Clamp01(Read(&Pelto_SaveData::audioVolume));
}

// The volume is stored as given and limited on reading: 1.4 comes back as 1.
void SetAudioVolume(float volume) {
    AudioListener::volume = volume;
    Write(&Pelto_SaveData::audioVolume, volume);
}

float GetMusicVolume() {
    return Clamp01(Read(&Pelto_SaveData::musicVolume));
}

void SetMusicVolume(float volume) {
    Write(&Pelto_SaveData::musicVolume, volume);
}

bool GetShadows() {
    return Read(&Pelto_SaveData::shadows);
}

void SetShadows(bool state) {
    Write(&Pelto_SaveData::shadows, state);
}

bool GetImageEffects() {
    return Read(&Pelto_SaveData::imageEffects);
}

void SetImageEffects(bool state) {
    Write(&Pelto_SaveData::imageEffects, state);
}

bool IsFirstGameplay() {
    return Read(&Pelto_SaveData::firstGameplay);
}

void SetFirstGameplay() {
    const auto lock = Pelto_SaveGameManager::Lock();
    Pelto_SaveGameManager::saveData.firstGameplay = false;
}

void PauseGame() {
    RememberTimeScale();
    Time::SetScale(0);
    AudioListener::paused = true;
    Pelto_Events::Event_OnPaused();
}

void ResumeGame() {
    RememberTimeScale();
    Time::SetScale(*defaultTimeScale);
    AudioListener::paused = false;
    AudioListener::volume = GetAudioVolume();
    Pelto_Events::Event_OnResumed();
}

void RestartGame() {
    Scene::Load(Scene::ActiveIndex());
}

void MainMenu() {
    Scene::Load(MainMenuScene);
    Pelto_Events::Event_OnMainMenu();
}

void StartGameplayScene() {
    Scene::Load(GetScene());
}

// The scene is loaded again last, so that it starts from the emptied stores.
void ResetGame() {
    Preferences::DeleteAll();
    Tavrin::Quests::QuestEventBus::ClearHistory();  // or the copy in memory would be written back
    Pelto_SaveGameManager::Delete();
    RestartGame();
}

}  // namespace Pelto
