#pragma once

#include "engine/scene/Scene.h"
#include "vehicle/core/Zelk_GenericComponent.h"

#include <mutex>

/// A script of which a scene has one. T is the derived class; another family puts its own base in `Base`.
template <class T, class Base = Zelk_GenericComponent>
class Zelk_Singleton : public Base {
public:
    /// The scene's own, else a new one on an object named after the class.
    static T& Instance() {
        const std::lock_guard guard(_lock);
        if (!Existing())
            engine::Object::Create(std::string(engine::TypeName<T>())).Add<T>([](T& made) { _instance = made; });
        return *_instance;
    }

    /// Never creates one: for disable and destroy steps, when the scene may be going away.
    static T* Existing() {
        const std::lock_guard guard(_lock);
        if (!_instance)
            _instance = engine::Scene::Find<T>();
        return _instance;
    }

private:
    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;  ///< a creation step may ask for the instance
};
