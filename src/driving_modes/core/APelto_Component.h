#pragma once

#include "driving_modes/core/Pelto_Fwd.h"
#include "engine/scene/Scene.h"

namespace engine {
class AudioClip;
}

/// The base of the driving modes' scene components.
class APelto_Component : public engine::Component {
public:
    /// The scene's registry, which is created when the scene has none.
    Pelto_SceneManager& SceneManager();

protected:
    /// Turns a floating sign the way that the main camera looks. Does nothing without either.
    static void FaceMainCamera(engine::Object* sign);
    /// Plays a clip once at this object, from a flat source that goes when it is done. Does nothing without a clip.
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);

private:
    engine::Ref<Pelto_SceneManager> sceneManager;
};

/// The base of the driving modes' managers.
class APelto_Manager : public engine::Component {};

/// What `cache` holds; once that is gone, the scene's first active T, or none.
template <class T>
T* CachedOrFound(engine::Ref<T>& cache) {
    if (!cache)
        cache = engine::Scene::Find<T>();
    return cache;
}
