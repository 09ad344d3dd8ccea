/*
 * Gives components a scene manager looked up once and kept, signs that face the camera, and
 * one-off sounds.
 */
#include "driving_modes/core/APelto_Component.h"

#include "driving_modes/core/Pelto_SceneManager.h"
#include "engine/render/Camera.h"
#include "vehicle/effects/Zelk_AudioSource.h"

using namespace engine;

Pelto_SceneManager& APelto_Component::SceneManager() {
    if (!sceneManager)
        sceneManager = Pelto_SceneManager::Instance();
    return *sceneManager;
}

void APelto_Component::FaceMainCamera(Object* sign) {
    // Copying the camera's rotation keeps a sign parallel to the screen, even at its edges.
    const Camera* camera = Camera::Main();
    if (sign && camera)
        sign->SetRotation(camera->Owner().Rotation());
}

void APelto_Component::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
    if (clip)
        Zelk_AudioSource::NewAudioSource(Owner(), clip->name, 0, 0, 1, clip, false, true, true);
}
