#pragma once

#include "foundation/boot/EntryPoint.h"
#include "foundation/di/DIContainer.h"
#include "foundation/utils/Disposables.h"

namespace Tavrin::Game {

/// The composition root of the main menu's scene.
class MainMenuEntryPoint : public EntryPoint {
public:
    void Init(DI::DIContainer& parentContainer) override;

private:
    void OnDestroy() override { _disposables.Dispose(); }
    void BuildUI();

    Utils::Disposables _disposables;
    std::unique_ptr<DI::DIContainer> _mainMenuContainer;
};

}  // namespace Tavrin::Game
