#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Label.h"

namespace Tavrin::Services {
class StorageService;
}

namespace Tavrin::UI {

/// The player's money on the gameplay HUD. It waits until the saved game is published, then follows it.
class StatusBar : public engine::Component {
public:
    engine::Ref<engine::ui::Label> _money;
    FIELDS(StatusBar, _money)

private:
    void OnStart() override;
    void OnDestroy() override;
    engine::Task<> WaitForStorage();
    void ShowMoney();

    engine::Ref<Services::StorageService> _storageService;
};

}  // namespace Tavrin::UI
