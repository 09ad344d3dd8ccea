#pragma once

#include "engine/scene/Resources.h"

namespace Tavrin::Services {

/// Loads the resource that is named after a class. A missing one gives none.
class AssetProviderService {
public:
    static constexpr std::string_view UI_FOLDER = "UI/Prefabs/";

    template <class T>
    std::shared_ptr<T> Load() const {
        return engine::Resources::Load<T>(engine::TypeName<T>());
    }

    /// The view on its template.
    template <class View>
    View* LoadUI() const {
        const engine::Object* root = engine::Resources::LoadTemplate(UiPath<View>());
        return root ? root->Get<View>() : nullptr;
    }

    template <class View>
    static std::string UiPath() {
        return std::string(UI_FOLDER).append(engine::TypeName<View>());
    }
};

}  // namespace Tavrin::Services
