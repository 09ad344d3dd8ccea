#include "driving_modes/core/APelto_Component.h"

#include "driving_modes/core/Pelto_SceneManager.h"
#include "engine/render/Camera.h"

using namespace engine;

Pelto_SceneManager& APelto_Component::SceneManager() {
    if (!sceneManager)
        sceneManager = Pelto_SceneManager::Instance();
    return *sceneManager;
}

void APelto_Component::FaceMainCamera(Object* sign) {
    const Camera* camera = Camera::Main();
    if (sign && camera)
        sign->SetRotation(camera->Owner().Rotation());
}
