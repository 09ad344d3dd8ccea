/*
 * Declares the screen that buttons and events drive. Its public methods mostly forward to the
 * showroom's manager, while the widgets below are assigned from outside and only written to, apart
 * from the name field that the player edits. It keeps no copy of money, car or cart, so what it
 * shows is always fetched anew.
 */
#pragma once

#include "driving_modes/core/APelto_Component.h"

namespace engine::ui {
class Image;
class Label;
class TextField;
}  // namespace engine::ui

class Pelto_UI_CartItem;

/// The showroom's screen: its pages, the player's name and money, the shown car's figures and its select or purchase
/// button, and the cart.
class Pelto_UI_MainMenuManager : public APelto_Manager {
public:
    // OpenPanel closes only the pages listed here; one that is left out stays open beside the
    // next.
    std::vector<engine::Ref<engine::Object>> panels;
    engine::Ref<engine::Object> welcomePanel;
    engine::Ref<engine::ui::Label> playerNameText, panelTitleText, moneyText, vehiclePriceText;
    engine::Ref<engine::Object> selectVehicleButton, purchaseVehicleButton, purchaseCartButton;
    engine::Ref<engine::ui::Image> vehicleStats_Engine, vehicleStats_Handling, vehicleStats_Speed;
    engine::Ref<engine::ui::TextField> playerNameInputField;
    // Drawn on the same scales as the three plain bars, so the two sets can be compared directly.
    engine::Ref<engine::ui::Image> vehicleStats_Engine_Upgraded, vehicleStats_Handling_Upgraded,
        vehicleStats_Speed_Upgraded;
    // The cart list is refreshed only while this is active in the hierarchy.
    engine::Ref<engine::Object> cartPanel;
    engine::Ref<engine::Object> cartItemsContent;
    // The template that each cart row is copied from; it is itself never shown as a row.
    engine::Ref<Pelto_UI_CartItem> cartItemReference;
    FIELDS(Pelto_UI_MainMenuManager, panels, welcomePanel, playerNameText, panelTitleText, moneyText, vehiclePriceText,
           selectVehicleButton, purchaseVehicleButton, purchaseCartButton, vehicleStats_Engine, vehicleStats_Handling,
           vehicleStats_Speed, playerNameInputField, vehicleStats_Engine_Upgraded, vehicleStats_Handling_Upgraded,
           vehicleStats_Speed_Upgraded, cartPanel, cartItemsContent, cartItemReference)

    static Pelto_UI_MainMenuManager* Instance();

    void OpenPanel(engine::Object* activePanel);
    void SetPanelTitleText(std::string_view title);
    void SetPlayerNameText(std::string_view title);
    void SetPlayerName(engine::ui::TextField& newInputField);

    void SelectVehicle();
    void NextVehicle();
    void PreviousVehicle();
    void EnableVehicle();
    void PurchaseVehicle();
    void SelectScene(int sceneIndex);
    void StartScene();
    void PurchaseCart();
    void ClearCart();
    void Testing_AddMoney();
    void Testing_UnlockAllCars();
    void Testing_ResetSave();
    void Quit();

    // Runs on the vehicle event, after cart purchases and clearing, and a physics step after an
    // upgrade is picked.
    void CheckCurrentVehicle();
    void UpdateCartItemsList();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void ShowMoney();

    static inline engine::Ref<Pelto_UI_MainMenuManager> instance;
};
