/*
 * Builds the window in which driving actions are bound anew, with a row for each action and a
 * button for each control group it has. A click starts the rebind on the widget that sits on the
 * button, which knows its action and binding and shares one prompt with the others. The reset
 * button's component collects the same widgets. The actions are read once, while the page is
 * built, so the input actions have to exist by then for rows to appear.
 */
#include "content/screens/driving/RebindPage.h"

#include "content/screens/kit/Kit.h"
#include "engine/input/InputActionAsset.h"
#include "vehicle/core/Zelk_InputActions.h"
#include "vehicle_control/ui/Zelk_GamepadIcons.h"
#include "vehicle_control/ui/Zelk_UI_RebindInput.h"

#include <algorithm>

using namespace engine;
using namespace Tavrin::Kit;

namespace Tavrin::Content {
namespace {

// One overlay serves the whole page: each widget is given this same pair.
struct Prompt {
    Object& overlay;
    ui::Label& text;
};

Prompt AddPrompt(Object& page) {
    Object& overlay = ui::AddBox(page, "Rebind Overlay");
    AddDimmer(overlay);
    ui::Label& text = AddText(AddPanel(overlay, "Prompt", {.size = {720, 120}}), "Prompt Text", "",
                              {.at = {.grow = 1}, .type = Type::Heading, .align = TextAlign::Center});
    overlay.SetActive(false);
    return {overlay, text};
}

/// A button for the action's first binding of that group, or a gap where it has none.
Zelk_UI_RebindInput* AddBinding(Object& row, InputAction& action, const std::string& group, const Prompt& prompt) {
    constexpr ui::Placement Cell{.size = {230, Metrics::Touch}};
    // Only the first binding of the group gets a button; further ones in the same group cannot be
    // changed here.
    const auto binding = std::ranges::find(action.Bindings(), group, &InputBinding::group);
    // The gap has the size of a button, so the columns stay in line: an action bound only on the
    // pad still has its button in the second column.
    if (binding == action.Bindings().end()) {
        ui::AddBox(row, "Unbound", Cell);
        return nullptr;
    }

    ui::Button& button = AddButton(row, action.Name() + " " + group, {.label = "-", .at = Cell});
    auto& widget = button.Owner().Add<Zelk_UI_RebindInput>();
    widget.m_Action = action;
    // The binding is remembered by its id, not by its place in the list.
    widget.m_BindingId = binding->id;
    widget.m_BindingText = button.Owner().GetInChildren<ui::Label>();
    widget.m_RebindOverlay = prompt.overlay;
    widget.m_RebindText = prompt.text;
    button.Clicked.Author(widget, &Zelk_UI_RebindInput::StartInteractiveRebind);
    // Put under the same parent as the binding's text and hidden at first, so the row starts out
    // with text alone.
    AddIcon(*widget.m_BindingText->Owner().Parent(), "ActionBindingIcon", "gamepad-variant").Owner().SetActive(false);
    return &widget;
}

// A control without a picture keeps its name.
void AddPadIcons(Object& page) {
    auto& icons = page.Add<Zelk_GamepadIcons>();
    icons.xbox = {.startButton = Icon("menu"),
                  .dpadUp = Icon("arrow-up-bold"),
                  .dpadDown = Icon("arrow-down-bold"),
                  .dpadLeft = Icon("arrow-left-bold"),
                  .dpadRight = Icon("arrow-right-bold")};
    // The copy has to come before the four face buttons are set, or it would wipe them out. The
    // first set has no pictures for those, so there they show by name.
    icons.ps4 = icons.xbox;
    icons.ps4.buttonSouth = Icon("close");
    icons.ps4.buttonNorth = Icon("triangle-outline");
    icons.ps4.buttonEast = Icon("checkbox-blank-circle-outline");
    icons.ps4.buttonWest = Icon("checkbox-blank-outline");
}

}  // namespace

Object& AddRebindPage(Object& screen) {
    const Window window = AddWindow(screen, "Key Bindings",
                                    {.title = Localized("car_keys"), .icon = "keyboard", .width = 900, .height = 680});
    window.close->Clicked.Author(window.root, [](Object& page) { page.SetActive(false); });
    Object& list = AddList(window.body, "Actions", {.at = {.grow = 1}});
    ui::Button& resetButton =
        AddButton(window.body, "Reset Keys", {.label = Localized("car_keys_reset"), .icon = "undo"});
    auto& reset = resetButton.Owner().Add<Zelk_UI_RebindInputReset>();
    resetButton.Clicked.Author(reset, &Zelk_UI_RebindInputReset::OnClick);
    // Made after the list and the reset button, which it has to cover, and before the rows, whose
    // widgets need it.
    const Prompt prompt = AddPrompt(window.root);

    // A scene without the driving controls has nothing to bind.
    const Zelk_InputActions* actions = Zelk_InputActions::Instance();
    const std::vector<InputAction*> bindable =
        actions && actions->inputActions ? actions->inputActions->Actions() : std::vector<InputAction*>();
    for (InputAction* action : bindable) {
        if (action->ExpectedControlType() == ControlType::Vector2)
            continue;
        Object& row = AddRow(list, action->Name() + " Row");
        ui::Label& name = AddText(row, "Action", action->Name(), {.at = {.grow = 1}});
        for (const char* group : {"KeyboardMouse", "Gamepad"}) {
            // A gap answers null and is skipped, so the reset list holds only widgets with a
            // binding. Both buttons of a row share the action's label.
            if (Zelk_UI_RebindInput* widget = AddBinding(row, *action, group, prompt)) {
                widget->m_ActionLabel = name;
                reset.rebindInputs.push_back(widget);
            }
        }
    }
    AddPadIcons(window.root);
    window.root.SetActive(false);
    return window.root;
}

}  // namespace Tavrin::Content
