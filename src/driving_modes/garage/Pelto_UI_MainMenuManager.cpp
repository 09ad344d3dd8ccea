/*
 * Shows the showroom's state and passes the player's button presses on to Pelto_MainMenuManager.
 * Car changes come back through an event to CheckCurrentVehicle, which redraws the bars, the price
 * and the select or purchase button; money changes reach ShowMoney in the same way. The cart list
 * works differently: while its panel is visible it is rebuilt every frame from the manager's cart.
 * Widgets may be left unassigned, as each is checked before use.
 */
#include "driving_modes/garage/Pelto_UI_MainMenuManager.h"

#include "driving_modes/core/Pelto.h"
#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_PlayerVehicles.h"
#include "driving_modes/core/Pelto_Settings.h"
#include "driving_modes/garage/Pelto_MainMenuManager.h"
#include "driving_modes/garage/Pelto_UI_ShopItems.h"
#include "driving_modes/ui/Pelto_UI_Informer.h"
#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_Upgrades.h"

using namespace engine;

namespace {

// The bars compare every car on the same scales.
float EngineBar(float torque) {
    // 0 Nm fills a third of the bar, 200 Nm half and 800 Nm all of it.
    return (torque + 400) / 1200;
}
float HandlingBar(float tractionHelp) {
    // A strength of 0.15 fills half the bar, 0.3 all of it.
    return tractionHelp / 0.3f;
}
float SpeedBar(float topSpeed) {
    // A top speed of 140 gives an empty bar, 250 half and 360 a full one.
    return (topSpeed - 140) / 220;
}

// The scales above can leave the range 0 to 1, so the fill is clamped here: a top speed of 400
// gives about 1.18 and is drawn as 1, one of 100 is drawn as 0.
void SetBar(ui::Image* bar, float fill) {
    if (bar)
        bar->SetFill(Clamp01(fill));
}

void SetShown(Object* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

Pelto_UI_MainMenuManager* Pelto_UI_MainMenuManager::Instance() {
    return CachedOrFound(instance);
}

// Draws name and money once by hand, since the events report only later changes. The welcome panel
// appears on the first gameplay only, with the default name already filled in.
void Pelto_UI_MainMenuManager::OnCreate() {
    const bool first = Pelto::IsFirstGameplay();
    SetShown(welcomePanel, first);
    if (playerNameInputField)
        playerNameInputField->SetTextSilently(first ? Pelto_Settings::OrDefaults().defaultPlayerName : "");
    SetPlayerNameText(Pelto::GetPlayerName());
    ShowMoney();
}

// Every subscription made here needs its RemoveAll in OnDisable; otherwise a disabled screen would
// still be called, and enabling it again would subscribe it twice.
void Pelto_UI_MainMenuManager::OnEnable() {
    Pelto_Events::OnMoneyChanged.Add(this, &Pelto_UI_MainMenuManager::ShowMoney);
    Pelto_Events::OnVehicleChangedMM.Add(this, &Pelto_UI_MainMenuManager::CheckCurrentVehicle);
}

void Pelto_UI_MainMenuManager::OnDisable() {
    Pelto_Events::OnMoneyChanged.RemoveAll(this);
    Pelto_Events::OnVehicleChangedMM.RemoveAll(this);
}

void Pelto_UI_MainMenuManager::ShowMoney() {
    if (moneyText)
        moneyText->SetText("$ " + std::to_string(Pelto::GetMoney()));
}

// Hides all pages first, so the wanted one may itself be in the list. Null closes every page and
// opens none.
void Pelto_UI_MainMenuManager::OpenPanel(Object* activePanel) {
    for (const Ref<Object>& panel : panels)
        SetShown(panel, false);
    SetShown(activePanel, true);
}

void Pelto_UI_MainMenuManager::SetPanelTitleText(std::string_view title) {
    if (panelTitleText)
        panelTitleText->SetText(title);
}

void Pelto_UI_MainMenuManager::SetPlayerNameText(std::string_view title) {
    if (playerNameText)
        playerNameText->SetText(title);
}

void Pelto_UI_MainMenuManager::SetPlayerName(ui::TextField& newInputField) {
    // The text is copied first because the given field may be playerNameInputField itself, which
    // is written next.
    const std::string name = newInputField.Text();
    if (playerNameInputField)
        playerNameInputField->SetTextSilently(name);
    Pelto::SetPlayerName(name);
    SetShown(welcomePanel, false);
    // Reads the name back from Pelto, so the label shows what is stored rather than what was
    // typed.
    SetPlayerNameText(Pelto::GetPlayerName());
    Pelto_UI_Informer::Tell("Welcome " + name + "!");
}

namespace {

// Calls a method of the showroom's manager, or does nothing when there is none. Args is deduced
// both from the method and from the values, and the two must agree exactly: an int parameter needs
// an int, and a method taking a reference would not compile here.
template <class... Args>
void OnGarage(void (Pelto_MainMenuManager::*operation)(Args...), Args... args) {
    if (Pelto_MainMenuManager* garage = Pelto_MainMenuManager::Instance())
        (garage->*operation)(args...);
}

}  // namespace

void Pelto_UI_MainMenuManager::SelectVehicle() {
    OnGarage(&Pelto_MainMenuManager::SelectVehicle);
}
// Needs no refresh of its own: the manager's EnableVehicle raises the event that leads to
// CheckCurrentVehicle. The same holds for the previous, enable and purchase buttons.
void Pelto_UI_MainMenuManager::NextVehicle() {
    OnGarage(&Pelto_MainMenuManager::NextVehicle);
}
void Pelto_UI_MainMenuManager::PreviousVehicle() {
    OnGarage(&Pelto_MainMenuManager::PreviousVehicle);
}
void Pelto_UI_MainMenuManager::EnableVehicle() {
    OnGarage(&Pelto_MainMenuManager::EnableVehicle);
}
void Pelto_UI_MainMenuManager::PurchaseVehicle() {
    OnGarage(&Pelto_MainMenuManager::PurchaseVehicle);
}
void Pelto_UI_MainMenuManager::SelectScene(int sceneIndex) {
    OnGarage(&Pelto_MainMenuManager::SelectScene, sceneIndex);
}
void Pelto_UI_MainMenuManager::StartScene() {
    OnGarage(&Pelto_MainMenuManager::StartScene);
}
// Buying or clearing the cart raises no vehicle event in the manager, so both refresh the figures
// directly afterwards.
void Pelto_UI_MainMenuManager::PurchaseCart() {
    OnGarage(&Pelto_MainMenuManager::PurchaseCart);
    CheckCurrentVehicle();
}
void Pelto_UI_MainMenuManager::ClearCart() {
    OnGarage(&Pelto_MainMenuManager::ClearCart);
    CheckCurrentVehicle();
}
void Pelto_UI_MainMenuManager::Testing_AddMoney() {
    OnGarage(&Pelto_MainMenuManager::Testing_AddMoney);
}
void Pelto_UI_MainMenuManager::Testing_UnlockAllCars() {
    OnGarage(&Pelto_MainMenuManager::Testing_UnlockAllCars);
}
void Pelto_UI_MainMenuManager::Testing_ResetSave() {
    OnGarage(&Pelto_MainMenuManager::Testing_ResetSave);
}
void Pelto_UI_MainMenuManager::Quit() {
    Application::Quit();
}

// Redraws everything that depends on the shown car. Without a manager or a car it leaves the
// screen as it is. It changes nothing but widgets, so it may be called at any time and repeatedly.
void Pelto_UI_MainMenuManager::CheckCurrentVehicle() {
    Pelto_MainMenuManager* garage = Pelto_MainMenuManager::Instance();
    Zelk_CarController* vehicle = garage ? garage->currentVehicle.Get() : nullptr;
    if (!vehicle)
        return;
    if (Zelk_Engine* engine = vehicle->Engine()) {
        SetBar(vehicleStats_Engine, EngineBar(engine->maximumTorqueAsNM));
        SetBar(vehicleStats_Speed, SpeedBar(engine->maximumSpeed));
    }
    if (Zelk_Stability* stability = vehicle->Stability())
        SetBar(vehicleStats_Handling, HandlingBar(stability->tractionHelperStrength));

    Zelk_Customizer* customizer = vehicle->Customizer();
    Zelk_VehicleUpgrade_UpgradeManager* upgrades = customizer ? customizer->UpgradeManager() : nullptr;
    if (upgrades) {
        const auto& engine = upgrades->Engine();
        const auto& handling = upgrades->Handling();
        const auto& speed = upgrades->Speed();
        // The second set of bars uses the default figure times the upgrade's efficiency, on the
        // same scale as the first. A default of 400 Nm at 1.2 makes 480 Nm, so this bar stands at
        // 0.73 where the unimproved figure gives 0.67.
        SetBar(vehicleStats_Engine_Upgraded, EngineBar(engine.defEngine * engine.efficiency));
        SetBar(vehicleStats_Handling_Upgraded, HandlingBar(handling.defHandling * handling.efficiency));
        SetBar(vehicleStats_Speed_Upgraded, SpeedBar(speed.defMaxSpeed * speed.efficiency));
    } else {
        // Emptied rather than skipped, so that a car without upgrades does not keep the bars of
        // the car shown before it.
        SetBar(vehicleStats_Engine_Upgraded, 0);
        SetBar(vehicleStats_Handling_Upgraded, 0);
        SetBar(vehicleStats_Speed_Upgraded, 0);
    }

    const int index = garage->selectedVehicleIndex;
    // Ownership decides between the two buttons, so exactly one of them is shown. An owned car has
    // a blank price, and an index outside the catalogue counts as price 0.
    const bool owned = Pelto::IsOwnedVehicle(index);
    SetShown(selectVehicleButton, owned);
    SetShown(purchaseVehicleButton, !owned);
    const Pelto_PlayerVehicles* catalogue = Pelto_PlayerVehicles::Instance();
    const int price = catalogue && index >= 0 && index < std::ssize(catalogue->playerVehicles)
                          ? catalogue->playerVehicles[index].price
                          : 0;
    if (vehiclePriceText)
        vehiclePriceText->SetText(owned ? "" : "$ " + std::to_string(price));
}

// Rebuilding each frame lets cart changes appear without an event, and the visibility test
// confines that cost to the time the cart is open.
void Pelto_UI_MainMenuManager::OnFrame() {
    Pelto_MainMenuManager* garage = Pelto_MainMenuManager::Instance();
    if (garage && garage->currentVehicle && cartPanel && cartPanel->ActiveInHierarchy())
        UpdateCartItemsList();
}

void Pelto_UI_MainMenuManager::UpdateCartItemsList() {
    Pelto_MainMenuManager* garage = Pelto_MainMenuManager::Instance();
    if (!garage || !cartItemsContent || !cartItemReference)
        return;
    // Old rows are destroyed at once, hidden ones too, so they never stand beside the new ones.
    // The template must be spared, as it may lie in the same container and every new row is copied
    // from it.
    for (Pelto_UI_CartItem* row : cartItemsContent->GetAllInChildren<Pelto_UI_CartItem>(Inactive::Include)) {
        if (row != cartItemReference.Get())
            row->Owner().DestroyNow();
    }
    // The template stays hidden, and so its copies are filled first and switched on one by one
    // below.
    cartItemReference->Owner().SetActive(false);
    for (const Pelto_CartItem& item : garage->itemsInCart) {
        Object& row = cartItemReference->Owner().Instantiate(cartItemsContent);
        row.Require<Pelto_UI_CartItem>().SetItem(item);
        row.SetActive(true);
    }
    const int sum = garage->CartTotal();
    // The button shows only for a total above 0, so an empty cart offers no purchase.
    SetShown(purchaseCartButton, sum > 0);
    if (sum > 0 && purchaseCartButton) {
        if (ui::Label* label = purchaseCartButton->GetInChildren<ui::Label>(Inactive::Include))
            label->SetText("Purchase For\n$ " + std::to_string(sum));
    }
}
