#pragma once

#include "engine/scene/Container.h"

namespace BrellumCommons::Di {

/// Binds the library's services and every registered window presenter. Only for a scene that has a GuiController.
class CommonInstaller : public engine::SceneInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace BrellumCommons::Di
