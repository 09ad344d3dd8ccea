/*
 * Runs the showroom's cars, money and cart behind the screen. Creation takes over the stored
 * selection, then the start spawns every car hidden and EnableVehicle shows one; browsing and
 * purchases go through EnableVehicle again, and its event tells the screen to refresh. Browsing
 * changes only selectedVehicleIndex until SelectVehicle stores it. Cart items stay unpaid until
 * PurchaseCart takes the total and marks them bought, while ClearCart goes back to the last saved
 * customization. The stored facts live in Pelto and Preferences, so buttons read them there rather
 * than from this class.
 */
#include "driving_modes/garage/Pelto_MainMenuManager.h"

#include "driving_modes/core/Pelto.h"
#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_PlayerVehicles.h"
#include "driving_modes/garage/Pelto_UI_MainMenuManager.h"
#include "driving_modes/garage/Pelto_UI_ShopItems.h"
#include "driving_modes/missions/Pelto_MissionPlaces.h"
#include "driving_modes/ui/Pelto_UI_Informer.h"
#include "engine/storage/Preferences.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/effects/Zelk_Lights.h"
#include "vehicle_control/customization/Zelk_Customizer.h"

using namespace engine;

Pelto_MainMenuManager* Pelto_MainMenuManager::Instance() {
    return CachedOrFound(instance);
}

// Gives 0 without a catalogue, which NextVehicle and PreviousVehicle turn into index 0 rather than
// dividing by zero or going negative.
int Pelto_MainMenuManager::CatalogueSize() const {
    const Pelto_PlayerVehicles* catalogue = Pelto_PlayerVehicles::Instance();
    return catalogue ? int(catalogue->playerVehicles.size()) : 0;
}

// Also works while no car is shown; the name in the message is then blank.
void Pelto_MainMenuManager::WarnNoCustomizer() const {
    Log::Warning("Customizer couldn't found on this player vehicle named " +
                 (currentVehicle ? currentVehicle->Name() : std::string()) +
                 ", please add customizer component through the Zelk_CarController!");
}

void Pelto_MainMenuManager::OnCreate() {
    Pelto::ResumeGame();
    allPlayerVehicles.clear();
    // Has to be set before OnStart, where EnableVehicle uses it to choose the car to show.
    selectedVehicleIndex = Pelto::GetVehicle();
}

void Pelto_MainMenuManager::OnStart() {
    SpawnAllPlayerVehicles();
    EnableVehicle();
}

// Returns the stored choice, which differs from selectedVehicleIndex while the player browses
// without selecting.
int Pelto_MainMenuManager::GetVehicleIndex() {
    return Pelto::GetVehicle();
}

// Fills allPlayerVehicles in catalogue order, one slot for each entry, because
// selectedVehicleIndex indexes both lists. It appends, so a second call without clearing the list
// would double the cars.
void Pelto_MainMenuManager::SpawnAllPlayerVehicles() {
    if (!spawnPoint) {
        Log::Error(
            "Spawn point couldn't found, creating it at vector3 zero. Be sure to create a spawn point and assign "
            "it in the Pelto_MainMenuManager!");
        Object& object = Object::Create("Pelto_SpawnPoint");
        object.SetPosition(Pelto_SpawnPoint::DefaultPosition);
        spawnPoint = object.Add<Pelto_SpawnPoint>();
    }
    const Pelto_PlayerVehicles* catalogue = Pelto_PlayerVehicles::Instance();
    if (!catalogue)
        return;
    const Object& place = spawnPoint->Owner();
    for (const Pelto_PlayerVehicles::PlayerVehicle& entry : catalogue->playerVehicles) {
        // An entry without a template keeps its place, so that the list stays in step with the catalogue's indexes.
        if (!entry.vehicle) {
            allPlayerVehicles.emplace_back();
            continue;
        }
        Zelk_CarController& vehicle =
            Zelk::SpawnZelk(*entry.vehicle, place.Position(), place.Rotation(), true, false, false);
        allPlayerVehicles.push_back(vehicle);
        if (Zelk_Lights* lights = vehicle.Lights()) {
            lights->lowBeamHeadlights = true;
        } else {
            Log::Warning("Lights couldn't found on this player vehicle named " + vehicle.Name() +
                         ", please add lights component through the Zelk_CarController!");
        }
        if (Zelk_Customizer* customizer = vehicle.Customizer()) {
            // A car with a saved customization gets it loaded first and applied second. One
            // without an entry is saved at once, so that a later LoadCustomization has an entry to
            // go back to.
            if (Preferences::Has(customizer->saveFileName)) {
                customizer->Load();
                customizer->Initialize();
            } else {
                customizer->Save();
            }
        } else {
            Log::Warning("Customizer couldn't found on this player vehicle named " + vehicle.Name() +
                         ", please add customizer component through the Zelk_CarController!");
        }
        // All cars stand on the same spot, so each is hidden as soon as it is set up, and
        // EnableVehicle brings back just one.
        vehicle.Owner().SetActive(false);
    }
}

// Hides every car before showing the selected one, so it needs no knowledge of which was shown
// before and can be repeated for the same index, as PurchaseVehicle does. Empty slots are skipped.
void Pelto_MainMenuManager::EnableVehicle() {
    for (const Ref<Zelk_CarController>& vehicle : allPlayerVehicles) {
        if (vehicle)
            vehicle->Owner().SetActive(false);
    }
    if (selectedVehicleIndex >= 0 && selectedVehicleIndex < std::ssize(allPlayerVehicles) &&
        allPlayerVehicles[selectedVehicleIndex]) {
        currentVehicle = allPlayerVehicles[selectedVehicleIndex];
        currentVehicle->Owner().SetActive(true);
        Zelk::RegisterPlayerVehicle(*currentVehicle, false, false);
    }
    // A car priced below 1 is free and is unlocked simply by being shown, so it never needs a
    // purchase.
    const Pelto_PlayerVehicles* catalogue = Pelto_PlayerVehicles::Instance();
    if (catalogue && selectedVehicleIndex >= 0 && selectedVehicleIndex < std::ssize(catalogue->playerVehicles) &&
        catalogue->playerVehicles[selectedVehicleIndex].price < 1)
        Pelto::UnlockVehicle(selectedVehicleIndex);
    // Comes last because the screen answers by reading currentVehicle and the ownership; raised
    // earlier, it would show the previous car, or a purchase button for a free one.
    Pelto_Events::Event_OnVehicleChangedMM();
}

// Makes the shown car the stored choice; it does not check ownership itself, and the screen offers
// its select button for owned cars only.
void Pelto_MainMenuManager::SelectVehicle() {
    Pelto::SetVehicle(selectedVehicleIndex);
}

void Pelto_MainMenuManager::NextVehicle() {
    const int count = CatalogueSize();
    // The remainder wraps past the end: with 3 cars, index 2 goes to 0.
    selectedVehicleIndex = count > 0 ? (selectedVehicleIndex + 1) % count : 0;
    EnableVehicle();
}

void Pelto_MainMenuManager::PreviousVehicle() {
    const int count = CatalogueSize();
    // Wraps before the start: with 3 cars, index 0 goes to 2. Max keeps the index at 0 when the
    // catalogue is empty, where count - 1 would be -1.
    selectedVehicleIndex = selectedVehicleIndex - 1 < 0 ? Max(count - 1, 0) : selectedVehicleIndex - 1;
    EnableVehicle();
}

void Pelto_MainMenuManager::PurchaseVehicle() {
    const Pelto_PlayerVehicles* catalogue = Pelto_PlayerVehicles::Instance();
    if (!catalogue || selectedVehicleIndex < 0 || selectedVehicleIndex >= std::ssize(catalogue->playerVehicles))
        return;
    const int money = Pelto::GetMoney();
    const int price = catalogue->playerVehicles[selectedVehicleIndex].price;
    // Having exactly the price is enough. With 500 in hand and a price of 800, nothing changes and
    // the player is told that 300 more is needed.
    if (money >= price) {
        Pelto::UnlockVehicle(selectedVehicleIndex);
        Pelto::ChangeMoney(-price);
        Pelto_UI_Informer::Tell("New vehicle has been purchased!");
        // The car is already visible; this call is for the event it raises, which makes the screen
        // swap the purchase button for the select button.
        EnableVehicle();
    } else {
        Pelto_UI_Informer::Tell(std::to_string(price - money) + " more money needed to purchase this vehicle!");
    }
}

void Pelto_MainMenuManager::SelectScene(int sceneIndex) {
    Pelto::SetScene(sceneIndex);
}

void Pelto_MainMenuManager::StartScene() {
    // Saves while the showroom's car still exists, before the gameplay scene is started.
    SaveCustomization();
    Pelto::StartGameplayScene();
}

void Pelto_MainMenuManager::SaveCustomization() {
    if (Zelk_Customizer* customizer = currentVehicle ? currentVehicle->Customizer() : nullptr)
        customizer->Save();
    else
        WarnNoCustomizer();
    Pelto_UI_Informer::Tell("Customization saved!");
}

// Only loads the saved state; ApplyCustomization has to follow, the same order of Load and
// Initialize as at spawning.
void Pelto_MainMenuManager::LoadCustomization() {
    Zelk_Customizer* customizer = currentVehicle ? currentVehicle->Customizer() : nullptr;
    if (customizer)
        customizer->Load();
    else
        WarnNoCustomizer();
}

void Pelto_MainMenuManager::ApplyCustomization() {
    Zelk_Customizer* customizer = currentVehicle ? currentVehicle->Customizer() : nullptr;
    if (customizer)
        customizer->Initialize();
    else
        WarnNoCustomizer();
}

// Picking an item that is already bought empties its category in the cart, since an unpaid item
// chosen earlier is no longer wanted. Any other item takes that category's place.
void Pelto_MainMenuManager::CheckItemPurchased(const Pelto_CartItem& newItem) {
    if (Preferences::Has(newItem.saveKey))
        RemoveItemFromCart(newItem);
    else
        AddItemToCart(newItem);
}

void Pelto_MainMenuManager::CheckUpgradePurchased(const Pelto_CartItem& newItem) {
    Zelk_Customizer* customizer = currentVehicle ? currentVehicle->Customizer() : nullptr;
    if (!customizer) {
        WarnNoCustomizer();
        return;
    }
    if (Preferences::Has(customizer->saveFileName + newItem.saveKey))
        RemoveItemFromCart(newItem);
    else
        AddItemToCart(newItem);
    // The screen's figures are refreshed only after the next physics step, and the screen is
    // looked up then because it may be gone by that time. The lambda must stay without captures:
    // it is a temporary that dies at the end of this statement, while the routine runs on, so
    // captured values would dangle.
    StartRoutine([]() -> Routine {
        co_await NextPhysicsStep();
        if (Pelto_UI_MainMenuManager* screen = Pelto_UI_MainMenuManager::Instance())
            screen->CheckCurrentVehicle();
    }());
}

// Keeps at most one item of each type: a paint for 300 replaces a paint for 500, and the total
// falls by 200. The argument must not refer to an element of itemsInCart, because erasing moves
// the elements while it is still being read.
void Pelto_MainMenuManager::AddItemToCart(const Pelto_CartItem& newItem) {
    std::erase_if(itemsInCart, [&](const Pelto_CartItem& item) { return item.itemType == newItem.itemType; });
    if (std::ranges::find(itemsInCart, newItem) == itemsInCart.end())
        itemsInCart.push_back(newItem);
}

// Matches by type, so an item whose price or name has changed since it was added is still found.
// Nothing happens when the type is not in the cart.
void Pelto_MainMenuManager::RemoveItemFromCart(const Pelto_CartItem& newItem) {
    std::erase_if(itemsInCart,
                  [&](const Pelto_CartItem& item) { return item.itemType == newItem.itemType || item == newItem; });
}

// Summed anew on each call, so there is no stored total to keep in step with the cart; an empty
// cart gives 0.
int Pelto_MainMenuManager::CartTotal() const {
    int sum = 0;
    for (const Pelto_CartItem& item : itemsInCart)
        sum += item.price;
    return sum;
}

void Pelto_MainMenuManager::ClearCart() {
    itemsInCart.clear();
    // Going back to the saved state drops the unpaid changes from the car. It comes before the
    // buttons are refreshed, so that they are not updated against the abandoned state.
    LoadCustomization();
    ApplyCustomization();
    // Inactive buttons are included because the shop pages that are closed right now hold some of
    // them.
    for (Pelto_UI_PurchaseItem* item : Scene::FindAll<Pelto_UI_PurchaseItem>(Inactive::Include))
        item->Refresh();
    for (Pelto_UI_PurchaseUpgrade* upgrade : Scene::FindAll<Pelto_UI_PurchaseUpgrade>(Inactive::Include))
        upgrade->RefreshAsEnabled();
}

// Buys the whole cart or nothing; money equal to the total is enough.
void Pelto_MainMenuManager::PurchaseCart() {
    const int sum = CartTotal();
    if (Pelto::GetMoney() < sum) {
        Pelto_UI_Informer::Tell("Not enough money to purchase the cart!");
        return;
    }
    Pelto::ChangeMoney(-sum);
    // The marks must be written before the item buttons run CheckPurchase below, as that looks for
    // the key in the preferences. Only the key's presence is tested there, not the value 1.
    for (const Pelto_CartItem& item : itemsInCart)
        Preferences::SetInt(item.saveKey, 1);
    SaveCustomization();
    itemsInCart.clear();
    for (Pelto_UI_PurchaseItem* item : Scene::FindAll<Pelto_UI_PurchaseItem>(Inactive::Include))
        item->CheckPurchase();
    for (Pelto_UI_PurchaseUpgrade* upgrade : Scene::FindAll<Pelto_UI_PurchaseUpgrade>(Inactive::Include)) {
        upgrade->Refresh();
        upgrade->CheckPurchase();
    }
}

void Pelto_MainMenuManager::Testing_AddMoney() {
    Pelto::ChangeMoney(10000);
}

void Pelto_MainMenuManager::Testing_UnlockAllCars() {
    Pelto::UnlockAllVehicles();
}

void Pelto_MainMenuManager::Testing_ResetSave() {
    Pelto::ResetGame();
}
