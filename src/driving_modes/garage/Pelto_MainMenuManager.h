#pragma once

#include "driving_modes/core/APelto_Component.h"
#include "driving_modes/garage/Pelto_CartItem.h"
#include "engine/scene/Resources.h"

class Pelto_SpawnPoint;
class Zelk_CarController;

/// The wheel models that the showroom offers. Nothing reads it at run time.
struct Pelto_ChangableWheels : engine::Asset {
    static constexpr const char* ResourceName = "Pelto_ChangableWheels";

    struct ChangableWheels {
        engine::Ref<engine::Object> wheel;
    };

    std::vector<ChangableWheels> wheels;

    static Pelto_ChangableWheels* Instance() {
        return engine::Resources::Load<Pelto_ChangableWheels>(ResourceName).get();
    }
};

/// The showroom: one car of each catalogue entry on the same spot, the shown car's purchase and selection, the cart of
/// customization items, and the choice of the scene to start.
class Pelto_MainMenuManager : public APelto_Manager {
public:
    engine::Ref<Pelto_SpawnPoint> spawnPoint;
    bool enableHeadlights = true;
    FIELDS(Pelto_MainMenuManager, spawnPoint, enableHeadlights)

    std::vector<engine::Ref<Zelk_CarController>> allPlayerVehicles;
    engine::Ref<Zelk_CarController> currentVehicle;
    int selectedVehicleIndex = 0;
    std::vector<Pelto_CartItem> itemsInCart;

    static Pelto_MainMenuManager* Instance();

    int GetVehicleIndex();
    void SpawnAllPlayerVehicles();
    void EnableVehicle();
    void SelectVehicle();
    void NextVehicle();
    void PreviousVehicle();
    void PurchaseVehicle();
    void SelectScene(int sceneIndex);
    void StartScene();
    void SaveCustomization();
    void LoadCustomization();
    void ApplyCustomization();
    void CheckItemPurchased(const Pelto_CartItem& newItem);
    void CheckUpgradePurchased(const Pelto_CartItem& newItem);
    void AddItemToCart(const Pelto_CartItem& newItem);
    void RemoveItemFromCart(const Pelto_CartItem& newItem);
    void ClearCart();
    void PurchaseCart();
    int CartTotal() const;

    void Testing_AddMoney();
    void Testing_UnlockAllCars();
    void Testing_ResetSave();

private:
    void OnCreate() override;
    void OnStart() override;
    int CatalogueSize() const;
    void WarnNoCustomizer() const;

    static inline engine::Ref<Pelto_MainMenuManager> instance;
};
