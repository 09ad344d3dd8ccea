#include "driving_modes/ui/Pelto_SoundtrackManager.h"

#include "driving_modes/core/Pelto.h"
#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/core/Pelto_Settings.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "vehicle/effects/Zelk_AudioSource.h"

using namespace engine;

AudioSource& Pelto_SoundtrackManager::SoundtrackSource() {
    if (!soundtrackSource)
        soundtrackSource = Owner().Get<AudioSource>();
    if (!soundtrackSource) {
        soundtrackSource = Zelk_AudioSource::NewAudioSource(Owner(), "Pelto_SountrackSource", 0, 0,
                                                            Pelto_Settings::OrDefaults().defaultMusicVolume, nullptr,
                                                            true, false, false);
    }
    return *soundtrackSource;
}

void Pelto_SoundtrackManager::OnCreate() {
    if (Instance && Instance.Get() != this) {
        Owner().Destroy();
        return;
    }
    Instance = *this;
    Owner().KeepAcrossScenes();
    SoundtrackSource().ignoreListenerPause = ignorePause;
    Stop();
    OnAudioChanged();
}

void Pelto_SoundtrackManager::OnEnable() {
    Pelto_Events::OnAudioChanged.Add(this, &Pelto_SoundtrackManager::OnAudioChanged);
}

void Pelto_SoundtrackManager::OnDisable() {
    Pelto_Events::OnAudioChanged.RemoveAll(this);
}

void Pelto_SoundtrackManager::Stop() {
    SoundtrackSource().clip = nullptr;
    SoundtrackSource().Stop();
}

void Pelto_SoundtrackManager::PlayClip(std::shared_ptr<AudioClip> newClip) {
    SoundtrackSource().clip = std::move(newClip);
    SoundtrackSource().Play();
}

void Pelto_SoundtrackManager::SetMusicVolume(float newVolume) {
    SoundtrackSource().volume = newVolume;
}

void Pelto_SoundtrackManager::SetGeneralVolume(float newVolume) {
    AudioListener::volume = newVolume;
}

void Pelto_SoundtrackManager::OnAudioChanged() {
    SetMusicVolume(Pelto::GetMusicVolume());
    SetGeneralVolume(Pelto::GetAudioVolume());
}

const Pelto_SoundtrackManager::Clips* Pelto_SoundtrackManager::CurrentList() {
    if (Scene::ActiveIndex() == Pelto_Settings::OrDefaults().mainMenuSceneIndex)
        return &garageSountracks;
    const Pelto_Player* player = Pelto_GameplayManager::CurrentPlayer();
    if (!player)
        return nullptr;
    return player->inPursue ? &pursuitSoundtracks : &casualSountracks;
}

void Pelto_SoundtrackManager::OnFrame() {
    AudioSource& source = SoundtrackSource();
    source.volume = Min(source.volume, maximumVolume);
    const Clips* list = CurrentList();
    if (!list || list->empty())
        return;
    if (std::ranges::find(*list, source.clip) == list->end())
        PlayClip((*list)[std::size_t(dice.Int(0, int(list->size())))]);
}
