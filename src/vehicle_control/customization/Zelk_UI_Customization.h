#pragma once

#include "engine/math/Color.h"
#include "vehicle/core/Zelk_GenericComponent.h"

namespace engine {
struct Material;
namespace ui {
class Button;
class Label;
class Slider;
}  // namespace ui
}  // namespace engine

class Zelk_Customizer;

/// The customization panel: eight pages, and their tabs, which work when the vehicle has the page's manager.
class Zelk_UI_Customizer : public Zelk_UIComponent {
public:
    engine::Ref<engine::Object> paints, wheels, customization, upgrades, spoilers, sirens, decals, neons;
    engine::Ref<engine::ui::Button> paintsButton, wheelsButton, customizationButton, upgradesButton, spoilersButton,
        sirensButton, decalsButton, neonsButton;
    FIELDS(Zelk_UI_Customizer, paints, wheels, customization, upgrades, spoilers, sirens, decals, neons, paintsButton,
           wheelsButton, customizationButton, upgradesButton, spoilersButton, sirensButton, decalsButton, neonsButton)

    void OpenCustomizationPanel(engine::Object* activeMenu);
    void CloseCustomizationPanels();

private:
    void OnFrame() override;
};

/// The base of the panel's controls: each acts on the active player vehicle's customizer, when there is one.
class Zelk_UI_CustomizationControl : public Zelk_UIComponent {
protected:
    Zelk_Customizer* ActiveCustomizer() const;
};

class Zelk_UI_Color : public Zelk_UI_CustomizationControl {
public:
    enum class PickedColor { Orange, Red, Green, Blue, Black, White, Cyan, Magenta, Pink };

    PickedColor _pickedColor = PickedColor::Orange;
    FIELDS(Zelk_UI_Color, _pickedColor)

    static engine::Color ColorOf(PickedColor picked);
    void OnClick();
};

class Zelk_UI_Wheel : public Zelk_UI_CustomizationControl {
public:
    int wheelIndex = 0;
    FIELDS(Zelk_UI_Wheel, wheelIndex)

    void OnClick();
};

class Zelk_UI_Spoiler : public Zelk_UI_CustomizationControl {
public:
    int index = 0;
    FIELDS(Zelk_UI_Spoiler, index)

    void OnClick();
};

class Zelk_UI_Siren : public Zelk_UI_CustomizationControl {
public:
    int index = 0;
    FIELDS(Zelk_UI_Siren, index)

    void Upgrade();
};

class Zelk_UI_Decal : public Zelk_UI_CustomizationControl {
public:
    int location = 0;  ///< front 0, back 1, left 2, right 3
    std::shared_ptr<engine::Material> material;
    FIELDS(Zelk_UI_Decal, location, material)

    void Upgrade();
    void SetLocation(int newLocation) { location = newLocation; }
};

/// Points every decal button at one location.
class Zelk_UI_DecalSetLocation : public Zelk_UIComponent {
public:
    int location = 0;
    FIELDS(Zelk_UI_DecalSetLocation, location)

    void Upgrade();
    void SetLocation(int newLocation) { location = newLocation; }
};

class Zelk_UI_Neon : public Zelk_UI_CustomizationControl {
public:
    std::shared_ptr<engine::Material> material;
    FIELDS(Zelk_UI_Neon, material)

    void Upgrade();
};

/// An upgrade button. Its label holds the level as a bare number, which others read back.
class Zelk_UI_Upgrade : public Zelk_UI_CustomizationControl {
public:
    enum class UpgradeClass { Engine, Handling, Brake, Speed };

    UpgradeClass upgradeClass = UpgradeClass::Engine;
    engine::Ref<engine::ui::Label> levelText;
    FIELDS(Zelk_UI_Upgrade, upgradeClass, levelText)

    void OnClick();
    /// Shows the current level, as when the button is enabled.
    void OnEnable() override;

private:
    /// -1 without an upgrade manager.
    int Level() const;
};

class Zelk_UI_CustomizationSlider : public Zelk_UI_CustomizationControl {
public:
    enum class CustomizationClass {
        Cambers_Front,
        Cambers_Rear,
        SuspensionSprings_Front,
        SuspensionSprings_Rear,
        SuspensionDistances_Front,
        SuspensionDistances_Rear,
        SuspensionDampers_Front,
        SuspensionDampers_Rear,
        SuspensionTargets_Front,
        SuspensionTargets_Rear,
    };

    CustomizationClass customizationClass = CustomizationClass::Cambers_Front;
    engine::Ref<engine::ui::Label> sliderValue;
    FIELDS(Zelk_UI_CustomizationSlider, customizationClass, sliderValue)

    engine::Ref<engine::ui::Slider> slider;

    void OnSlider();

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowValue();
};

/// Three sliders that pick the headlight or the wheel-smoke colour.
class Zelk_ColorPickerBySliders : public Zelk_UI_CustomizationControl {
public:
    enum class ColorType { WheelSmoke, Headlights };

    ColorType colorType = ColorType::WheelSmoke;
    engine::Color color = engine::Colors::White;
    engine::Color oldColor = engine::Colors::White;
    engine::Ref<engine::ui::Slider> redSlider, greenSlider, blueSlider;
    FIELDS(Zelk_ColorPickerBySliders, colorType, color, oldColor, redSlider, greenSlider, blueSlider)

private:
    void OnEnable() override;
    void OnFrame() override;
};

class Zelk_UI_DeleteCustomization : public Zelk_UI_CustomizationControl {
public:
    FIELDS(Zelk_UI_DeleteCustomization)

    void OnClick();
};
