/*
 * Turns clicks, slider moves and page changes of the customization panel into calls on the
 * managers of the active player vehicle. The controls keep no vehicle of their own: they look the
 * customizer up again on each event, take the one manager they need from it, and do nothing when
 * either is missing. Changes go out through the managers, while labels and sliders are filled from
 * the loadout or the manager when a control is enabled. The tabs are refreshed every frame, so
 * they follow a change of vehicle.
 */
#include "vehicle_control/customization/Zelk_UI_Customization.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_Appearance.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_CustomizationManager.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_Upgrades.h"

using namespace engine;

// Null as soon as one link is missing: the scene manager, its active vehicle or that vehicle's
// customizer. Callers have to test the result.
Zelk_Customizer* Zelk_UI_CustomizationControl::ActiveCustomizer() const {
    Zelk_SceneManager* scene = Zelk_SceneManager::Existing();
    Zelk_CarController* vehicle = scene ? scene->activePlayerVehicle.Get() : nullptr;
    return vehicle ? vehicle->Customizer() : nullptr;
}

// The panel.

void Zelk_UI_Customizer::OpenCustomizationPanel(Object* activeMenu) {
    // All eight pages are hidden before one is shown, because the page asked for is normally among
    // them and would be switched off again in the other order. Unassigned pages are skipped.
    for (Object* page : {paints.Get(), wheels.Get(), customization.Get(), upgrades.Get(), spoilers.Get(), sirens.Get(),
                         decals.Get(), neons.Get()}) {
        if (page)
            page->SetActive(false);
    }
    if (activeMenu)
        activeMenu->SetActive(true);
}

void Zelk_UI_Customizer::CloseCustomizationPanels() {
    // With no page to open, only the hiding half has an effect.
    OpenCustomizationPanel(nullptr);
}

void Zelk_UI_Customizer::OnFrame() {
    Zelk_SceneManager* scene = Zelk_SceneManager::Existing();
    Zelk_CarController* vehicle = scene ? scene->activePlayerVehicle.Get() : nullptr;
    Zelk_Customizer* customizer = vehicle ? vehicle->Customizer() : nullptr;
    // The test of `customizer` comes first in each entry, so no manager is asked for without one;
    // all tabs are then greyed out.
    const std::pair<ui::Button*, bool> tabs[] = {
        {paintsButton, customizer && customizer->PaintManager()},
        {wheelsButton, customizer && customizer->WheelManager()},
        {customizationButton, customizer && customizer->CustomizationManager()},
        {upgradesButton, customizer && customizer->UpgradeManager()},
        {spoilersButton, customizer && customizer->SpoilerManager()},
        {sirensButton, customizer && customizer->SirenManager()},
        {decalsButton, customizer && customizer->DecalManager()},
        {neonsButton, customizer && customizer->NeonManager()},
    };
    for (const auto& [button, works] : tabs) {
        if (button)
            button->interactable = works;
    }
}

// Looks.

Color Zelk_UI_Color::ColorOf(PickedColor picked) {
    switch (picked) {
    case PickedColor::Orange:
        return {1, 0.5f, 0, 1.5f};
    case PickedColor::Red:
        return {1, 0, 0, 1};
    case PickedColor::Green:
        return {0, 1, 0, 1};
    case PickedColor::Blue:
        return {0, 0, 1, 1};
    case PickedColor::Black:
        return {0, 0, 0, 1};
    case PickedColor::White:
        return {1, 1, 1, 1};
    case PickedColor::Cyan:
        return {0, 1, 1, 1};
    case PickedColor::Magenta:
        return {1, 0, 1, 1};
    case PickedColor::Pink:
        return {1, 0, 0.5f, 1};
    }
    // Reached only by a value outside the enum, such as a bad number stored in a scene.
    return {0, 0, 0, 0};
}

void Zelk_UI_Color::OnClick() {
    Zelk_Customizer* customizer = ActiveCustomizer();
    if (auto* manager = customizer ? customizer->PaintManager() : nullptr)
        manager->Paint(ColorOf(_pickedColor));
}

void Zelk_UI_Wheel::OnClick() {
    Zelk_Customizer* customizer = ActiveCustomizer();
    // An index of -1 puts the vehicle's own wheels back. Any other index without a model is logged
    // by the manager and changes nothing.
    if (auto* manager = customizer ? customizer->WheelManager() : nullptr)
        manager->UpdateWheel(wheelIndex);
}

void Zelk_UI_Spoiler::OnClick() {
    Zelk_Customizer* customizer = ActiveCustomizer();
    // The manager takes -1 as "no spoiler" and ignores other indexes that name no entry.
    if (auto* manager = customizer ? customizer->SpoilerManager() : nullptr)
        manager->Upgrade(index);
}

void Zelk_UI_Siren::Upgrade() {
    Zelk_Customizer* customizer = ActiveCustomizer();
    if (auto* manager = customizer ? customizer->SirenManager() : nullptr)
        manager->Upgrade(index);
}

void Zelk_UI_Decal::Upgrade() {
    Zelk_Customizer* customizer = ActiveCustomizer();
    // `location` may have been changed since the scene was loaded, by Zelk_UI_DecalSetLocation.
    if (auto* manager = customizer ? customizer->DecalManager() : nullptr)
        manager->Upgrade(location, material);
}

void Zelk_UI_DecalSetLocation::Upgrade() {
    // Inactive buttons are included, so those on a closed page also have the new location when it
    // opens.
    for (Zelk_UI_Decal* decal : Scene::FindAll<Zelk_UI_Decal>(Inactive::Include))
        decal->SetLocation(location);
}

void Zelk_UI_Neon::Upgrade() {
    Zelk_Customizer* customizer = ActiveCustomizer();
    if (auto* manager = customizer ? customizer->NeonManager() : nullptr)
        manager->Upgrade(material);
}

// Upgrades.

int Zelk_UI_Upgrade::Level() const {
    Zelk_Customizer* customizer = ActiveCustomizer();
    Zelk_VehicleUpgrade_UpgradeManager* manager = customizer ? customizer->UpgradeManager() : nullptr;
    // A level of -1 can't be mistaken for a real one, so OnEnable can tell "no manager" from level
    // 0.
    if (!manager)
        return -1;
    switch (upgradeClass) {
    case UpgradeClass::Engine:
        return manager->EngineLevel();
    case UpgradeClass::Handling:
        return manager->HandlingLevel();
    case UpgradeClass::Brake:
        return manager->BrakeLevel();
    case UpgradeClass::Speed:
        return manager->SpeedLevel();
    }
    return -1;
}

void Zelk_UI_Upgrade::OnClick() {
    Zelk_Customizer* customizer = ActiveCustomizer();
    Zelk_VehicleUpgrade_UpgradeManager* manager = customizer ? customizer->UpgradeManager() : nullptr;
    if (!manager)
        return;
    switch (upgradeClass) {
    case UpgradeClass::Engine:
        manager->UpgradeEngine();
        break;
    case UpgradeClass::Handling:
        manager->UpgradeHandling();
        break;
    case UpgradeClass::Brake:
        manager->UpgradeBrake();
        break;
    case UpgradeClass::Speed:
        manager->UpgradeSpeed();
        break;
    }
    // The label is read again only after the upgrade, so it shows the level the manager ended up
    // with, even if that did not move.
    OnEnable();
}

void Zelk_UI_Upgrade::OnEnable() {
    const int level = Level();
    // Without a manager the label keeps its last text instead of showing -1.
    if (levelText && level >= 0)
        levelText->SetText(std::to_string(level));
}

// The handling set.

namespace {

using Class = Zelk_UI_CustomizationSlider::CustomizationClass;
using Manager = Zelk_VehicleUpgrade_CustomizationManager;

// Ties the loadout field a slider starts from to the setter it drives. Holding both in one entry
// keeps reading and writing on the same figure.
struct SliderBinding {
    // A pointer to member holds no object; OnEnable applies it to the current loadout with `.*`,
    // and OnSlider calls the setter on the current manager in the same way.
    float Zelk_CustomizationData::* field;
    void (Manager::*setter)(float);
};

// A new CustomizationClass needs a case here, or its slider falls through to the last line and
// moves the front cambers.
SliderBinding BindingOf(Class kind) {
    switch (kind) {
    case Class::Cambers_Front:
        return {&Zelk_CustomizationData::cambersFront, &Manager::SetFrontCambers};
    case Class::Cambers_Rear:
        return {&Zelk_CustomizationData::cambersRear, &Manager::SetRearCambers};
    case Class::SuspensionSprings_Front:
        return {&Zelk_CustomizationData::suspensionSpringForceFront, &Manager::SetFrontSuspensionsSpringForce};
    case Class::SuspensionSprings_Rear:
        return {&Zelk_CustomizationData::suspensionSpringForceRear, &Manager::SetRearSuspensionsSpringForce};
    case Class::SuspensionDistances_Front:
        return {&Zelk_CustomizationData::suspensionDistanceFront, &Manager::SetFrontSuspensionsDistances};
    case Class::SuspensionDistances_Rear:
        return {&Zelk_CustomizationData::suspensionDistanceRear, &Manager::SetRearSuspensionsDistances};
    case Class::SuspensionDampers_Front:
        return {&Zelk_CustomizationData::suspensionDamperFront, &Manager::SetFrontSuspensionsSpringDamper};
    case Class::SuspensionDampers_Rear:
        return {&Zelk_CustomizationData::suspensionDamperRear, &Manager::SetRearSuspensionsSpringDamper};
    case Class::SuspensionTargets_Front:
        return {&Zelk_CustomizationData::suspensionTargetFront, &Manager::SetFrontSuspensionsTargetPos};
    case Class::SuspensionTargets_Rear:
        return {&Zelk_CustomizationData::suspensionTargetRear, &Manager::SetRearSuspensionsTargetPos};
    }
    return {&Zelk_CustomizationData::cambersFront, &Manager::SetFrontCambers};
}

}  // namespace

void Zelk_UI_CustomizationSlider::OnCreate() {
    slider = Owner().Get<ui::Slider>();
}

void Zelk_UI_CustomizationSlider::OnEnable() {
    Zelk_Customizer* customizer = ActiveCustomizer();
    // Reading needs just the customizer, since the value comes from its loadout; OnSlider also
    // needs the manager.
    if (!customizer || !slider)
        return;
    // Set silently, since a change event here would have OnSlider push the stored value straight
    // back to the vehicle.
    slider->SetValueSilently(customizer->GetLoadout().customizationData.*BindingOf(customizationClass).field);
    ShowValue();
}

void Zelk_UI_CustomizationSlider::OnSlider() {
    Zelk_Customizer* customizer = ActiveCustomizer();
    Manager* manager = customizer ? customizer->CustomizationManager() : nullptr;
    if (!manager || !slider)
        return;
    (manager->*BindingOf(customizationClass).setter)(slider->Value());
    // The label takes the slider's own value, not one read back from the manager.
    ShowValue();
}

void Zelk_UI_CustomizationSlider::ShowValue() {
    // Rounded to a whole number for display only; a slider at 12.3 reads 12 while the setter gets
    // 12.3.
    if (sliderValue && slider)
        sliderValue->SetText(Format("{0:F0}", slider->Value()));
}

void Zelk_ColorPickerBySliders::OnEnable() {
    Zelk_Customizer* customizer = ActiveCustomizer();
    Manager* manager = customizer ? customizer->CustomizationManager() : nullptr;
    if (!manager)
        return;
    // Opens on the colour in use, so the sliders start where the vehicle stands.
    const Zelk_CustomizationData& data = manager->CustomizationData();
    color = colorType == ColorType::Headlights ? data.headlightColor : data.wheelSmokeColor;
    for (const auto& [slider, value] : {std::pair{redSlider.Get(), color.r}, std::pair{greenSlider.Get(), color.g},
                                        std::pair{blueSlider.Get(), color.b}}) {
        if (slider)
            slider->SetValueSilently(value);
    }
}

void Zelk_ColorPickerBySliders::OnFrame() {
    // The colour is built from all three sliders, so one that is missing stops the picker
    // altogether. Alpha is fixed at 1.
    if (!redSlider || !greenSlider || !blueSlider)
        return;
    color = {redSlider->Value(), greenSlider->Value(), blueSlider->Value(), 1};
    // The sliders are polled, and this test keeps the manager from being called every frame while
    // they rest.
    if (Zelk_SameColor(color, oldColor))
        return;
    Zelk_Customizer* customizer = ActiveCustomizer();
    Manager* manager = customizer ? customizer->CustomizationManager() : nullptr;
    if (!manager)
        return;
    if (colorType == ColorType::Headlights)
        manager->SetHeadlightsColor(color);
    else
        manager->SetSmokeColor(color);
    // Set only once the manager has the colour. When there is no manager, the return above leaves
    // `oldColor` alone and the change is tried again on the next frame.
    oldColor = color;
}

void Zelk_UI_DeleteCustomization::OnClick() {
    if (Zelk_Customizer* customizer = ActiveCustomizer())
        customizer->Delete();
}
