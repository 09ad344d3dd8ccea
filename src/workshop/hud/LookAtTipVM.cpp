/*
 * Writes the name of the looked-at detail to a text widget on each late update. The constructor
 * subscribes to the updater and Dispose unsubscribes. Nothing is remembered between updates, so an
 * empty tip is what clears the text.
 */
#include "workshop/hud/LookAtTipVM.h"

#include "workshop/assembly/DetachedDetailView.h"
#include "workshop/assembly/InstalledDetail.h"

namespace Tavrin::UI {

LookAtTipVM::LookAtTipVM(Characters::IPlayerDataReadOnly& playerData, Characters::IRayCastParsedDataReadOnly& castData,
                         ITextWidget& textWidget, Infrastructure::CentralUpdater& updater)
    : _playerData(playerData), _rayCastParsedData(castData), _textWidget(textWidget), _updater(updater) {
    updater.OnLateUpdate.Add(this, [this] { _textWidget->ShowText(Tip()); });
}

void LookAtTipVM::Dispose() {
    if (_updater)
        _updater->OnLateUpdate.RemoveAll(this);
}

std::string LookAtTipVM::Tip() const {
    if (const Car::InstalledDetail* slot = _rayCastParsedData->CastedInstalledDetail().Value())
        return slot->ID;
    // A loose detail is named only while the hands are empty; an installed one is named either
    // way.
    const Car::DetachedDetailView* loose = _rayCastParsedData->CastedDetachedDetail().Value();
    return loose && !_playerData->HoldedDetail().Value() ? loose->ID : std::string();
}

}  // namespace Tavrin::UI
