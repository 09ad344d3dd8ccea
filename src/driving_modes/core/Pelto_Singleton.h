#pragma once

#include "driving_modes/core/APelto_Component.h"

#include <mutex>

/// A component of which a scene has one. T is the derived class.
template <class T>
class Pelto_Singleton : public APelto_Component {
public:
    /// The scene's own, else a new one on an object named after the class.
    static T& Instance() {
        const std::lock_guard guard(m_Lock);
        if (!CachedOrFound(m_Instance))
            m_Instance = engine::Object::Create(std::string(engine::TypeName<T>())).Add<T>();
        return *m_Instance;
    }

private:
    static inline engine::Ref<T> m_Instance;
    static inline std::recursive_mutex m_Lock;  ///< a creation step may ask for the instance
};
