/*
 * Keeps the money label in step with the storage service: a task started in OnStart waits for the
 * service, subscribes to MoneyChanged and draws once.
 */
#include "quests/hud/StatusBar.h"

#include "foundation/context/RuntimeServices.h"

using namespace engine;

namespace Tavrin::UI {

using Services::RuntimeServices;

void StatusBar::OnStart() {
    WaitForStorage();
}

Task<> StatusBar::WaitForStorage() {
    co_await Until([] { return RuntimeServices::Storage() != nullptr; });
    _storageService = RuntimeServices::Storage();
    _storageService->MoneyChanged.Add(this, &StatusBar::ShowMoney);
    // The event reports only later changes, so the present sum is drawn here.
    ShowMoney();
}

void StatusBar::OnDestroy() {
    if (_storageService)
        _storageService->MoneyChanged.RemoveAll(this);
}

void StatusBar::ShowMoney() {
    if (_money && _storageService)
        _money->SetText(std::to_string(_storageService->GetMoney()));
}

}  // namespace Tavrin::UI
