/*
 * Declares a per-frame link from the ray cast and the player's hands to a text widget, live from
 * construction until Dispose.
 */
#pragma once

#include "foundation/infrastructure/CentralUpdater.h"
#include "workshop/hud/ITextWidget.h"
#include "workshop/player/RayCastParsedData.h"

namespace Tavrin::UI {

/// Names the detail under the crosshair.
class LookAtTipVM : public engine::Tracked {
public:
    LookAtTipVM(Characters::IPlayerDataReadOnly& playerData, Characters::IRayCastParsedDataReadOnly& castData,
                ITextWidget& textWidget, Infrastructure::CentralUpdater& updater);
    // Ends the updates but does not clear the widget, so the last tip stays on it.
    void Dispose();

private:
    std::string Tip() const;

    engine::Ref<Characters::IPlayerDataReadOnly> _playerData;
    engine::Ref<Characters::IRayCastParsedDataReadOnly> _rayCastParsedData;
    engine::Ref<ITextWidget> _textWidget;
    engine::Ref<Infrastructure::CentralUpdater> _updater;
};

}  // namespace Tavrin::UI
