/*
 * Fills a column with the driving options and builds the window that lists the keys. One
 * Pelto_UI_Options component is the hub: its fields hold the widgets made here, and their handlers
 * call its methods. The way to the keys window and back goes through its OpenPanel, so its
 * settings and controls fields have to be set before a click can arrive. The key list gets its
 * rows once, when the page is built, and only their texts are refreshed when it is shown.
 */
#include "content/screens/driving/OptionsPage.h"

#include "content/screens/kit/Kit.h"
#include "driving_modes/ui/Pelto_UI_Options.h"
#include "driving_modes/ui/Pelto_UI_TextHighlighter.h"
#include "engine/input/InputActionAsset.h"
#include "engine/render/Quality.h"
#include "vehicle/core/Zelk_InputActions.h"

using namespace engine;
using namespace Tavrin::Kit;

namespace Tavrin::Content {
namespace {

/// Shows the keys and pad controls of the driving actions as they are bound when the page opens. They are changed on
/// the car's own options page.
class KeyList : public Component {
public:
    // One cell of the list: an action with a keyboard and a pad column has two lines. The action
    // is kept by name and looked up anew each time, so no pointer into the input asset is held.
    struct Line {
        std::string action;
        std::string group;
        Ref<ui::Label> text;
        FIELDS(Line, action, group, text)
    };

    std::vector<Line> lines;
    FIELDS(KeyList, lines)

private:
    // Runs whenever the window becomes active, so a key changed elsewhere shows at the next
    // opening.
    void OnEnable() override {
        const Zelk_InputActions* actions = Zelk_InputActions::Instance();
        for (Line& line : lines) {
            // No input actions, no asset or no action of that name all end in a null action, which
            // shows as "-".
            const InputAction* action =
                actions && actions->inputActions ? actions->inputActions->FindAction(line.action) : nullptr;
            // The conditional yields a temporary vector, which the reference keeps alive to the
            // end of the loop body, so the iterators below stay valid.
            const auto& bindings = action ? action->Bindings() : std::vector<InputBinding>();
            const auto binding = std::ranges::find(bindings, line.group, &InputBinding::group);
            // Display takes the binding's index, which is its distance from the start: with the
            // bindings KeyboardMouse and Gamepad in that order, the pad's is 1. Only the first
            // binding of a group is shown. A null action leaves the vector empty, so the search
            // ends at end() and the pointer is not touched.
            line.text->SetText(binding == bindings.end() ? "-" : action->Display(int(binding - bindings.begin())).text);
        }
    }
};

// Compared with InputBinding::group, so the spelling has to match the input asset exactly. Each
// entry adds a column of cells.
constexpr const char* BindingGroups[] = {"KeyboardMouse", "Gamepad"};

Object& AddKeyList(Object& screen, float width) {
    const Window window = AddWindow(
        screen, "Controls", {.title = Localized("car_keys"), .icon = "keyboard", .width = width, .height = 680});
    auto& keys = window.root.Add<KeyList>();
    Object& list = AddList(window.body, "Actions", {.at = {.grow = 1}});
    // Without input actions the window is still built, with an empty list, so the button that
    // opens it has something to open.
    const Zelk_InputActions* actions = Zelk_InputActions::Instance();
    const std::vector<InputAction*> shown =
        actions && actions->inputActions ? actions->inputActions->Actions() : std::vector<InputAction*>();
    for (const InputAction* action : shown) {
        // Actions with a two-axis value are left out, as on the page where the keys are changed.
        if (action->ExpectedControlType() == ControlType::Vector2)
            continue;
        Object& row = AddRow(list, action->Name() + " Row");
        AddText(row, "Action", action->Name(), {.at = {.grow = 1}});
        for (const char* group : BindingGroups) {
            Object& cell = AddRow(row, group, {.at = {.size = {230, Metrics::Touch}}, .tone = Tone::Well});
            // The dash stands until OnEnable writes the bound control.
            keys.lines.push_back(
                {.action = action->Name(),
                 .group = group,
                 .text = AddText(cell, "Binding", "-", {.at = {.grow = 1}, .align = TextAlign::Center})});
        }
    }
    window.root.SetActive(false);
    return window.root;
}

// The translation key doubles as the name of the line's object.
ui::Slider& AddVolume(Object& column, std::string_view key, std::string_view icon) {
    Object& line = AddSetting(column, std::string(key), Localized(key), icon);
    return AddSlider(line, "Slider", {.at = {.size = {240, 0}}});
}

// Answers the button for the caller to wire. The object that AddSwitchFace makes goes into `mark`,
// a field of the options component, which can then reach it.
ui::Button& AddSwitch(Object& column, std::string_view key, std::string_view icon, Ref<Object>& mark) {
    Object& line = AddSetting(column, std::string(key), Localized(key), icon);
    ui::Button& button = ui::AddBox(line, "Switch", {.size = {92, Metrics::Touch}}).Add<ui::Button>();
    mark = AddSwitchFace(button.Owner());
    return button;
}

void AddQualityButtons(Pelto_UI_Options& options, Object& column) {
    // The order has to follow the levels: slot 2 takes the high button, which is labelled by
    // QualityKey(2) and calls SetQualityLevel(2). A new level needs an entry here and in
    // QualityKey, as a missing one would leave a null pointer for the loop to write through.
    const std::array<Ref<ui::Button>*, Quality::LevelCount> slots{
        &options.lowQualityButton, &options.medQualityButton, &options.highQualityButton, &options.ultraQualityButton};
    Object& row = AddRow(column, "Quality", {.at = {.size = {0, Metrics::Touch}}, .spacing = Metrics::Gap / 2});
    for (int level = 0; level < Quality::LevelCount; ++level) {
        ui::Button& button =
            AddButton(row, std::string(QualityKey(level)), {.label = Localized(QualityKey(level)), .at = {.grow = 1}});
        // Four share a row: narrow sides leave each word its full size, so that none is set smaller than the rest.
        button.Owner().Require<ui::LayoutGroup>().padding.x = Metrics::Gap;
        // The level is captured by value, because the handler runs long after the loop variable is
        // gone.
        button.Clicked.Author(options, [level](Pelto_UI_Options& panel) { panel.SetQualityLevel(level); });
        *slots[std::size_t(level)] = button;
    }
    options.normalColor = Palette::Amber.WithAlpha(0.9f);
    options.disabledColor = Palette::Slate;
}

void AddControls(Pelto_UI_Options& options, Object& buttons, Object& screen, float width) {
    Object& keys = AddKeyList(screen, width);
    options.controls = keys;
    // AddKeyList answers only the window's root, so the close button is found by its name. Closing
    // goes back to the settings through OpenPanel instead of just hiding the window.
    keys.Descendant("Close").Require<ui::Button>().Clicked.Author(
        options, [](Pelto_UI_Options& panel) { panel.OpenPanel(*panel.settings); });
    ui::Button& button = AddButton(buttons, "Keys", {.label = Localized("car_keys"), .icon = "keyboard"});
    button.Clicked.Author(options, [](Pelto_UI_Options& panel) { panel.OpenPanel(*panel.controls); });
    button.Owner()
        .Add<Pelto_UI_TextHighlighter>(
            [](Pelto_UI_TextHighlighter& highlight) { highlight.highlightColor = Palette::Amber; })
        .text = button.Owner().Descendant("Label").Require<ui::Label>();
    options.controlsButton = button.Owner();
}

}  // namespace

// A level outside the range throws std::out_of_range; a negative one does too, since the cast
// turns it into a huge index. The view points at a string literal, so it outlives the call.
std::string_view QualityKey(int level) {
    constexpr std::array<std::string_view, Quality::LevelCount> Keys{"quality_low", "quality_medium", "quality_high",
                                                                     "quality_ultra"};
    return Keys.at(std::size_t(level));
}

Pelto_UI_Options& AddOptionsPage(Object& column, Object& buttons, Object& screen, Object& keeper, float width) {
    auto& options = keeper.Add<Pelto_UI_Options>();
    options.settings = column;

    options.audioSlider = AddVolume(column, "settings_sound", "volume-high");
    // The handler reads the slider from the component's field, which is why the field is filled
    // first.
    options.audioSlider->Changed.Author(options,
                                        [](Pelto_UI_Options& panel) { panel.SetAudioVolume(*panel.audioSlider); });
    options.musicSlider = AddVolume(column, "settings_music", "music-note");
    options.musicSlider->Changed.Author(options,
                                        [](Pelto_UI_Options& panel) { panel.SetMusicVolume(*panel.musicSlider); });

    AddQualityButtons(options, column);
    AddSwitch(column, "settings_shadows", "weather-night", options.shadowsOn)
        .Clicked.Author(options, &Pelto_UI_Options::SetShadows);
    AddSwitch(column, "settings_image_effects", "image-filter", options.imageFXOn)
        .Clicked.Author(options, &Pelto_UI_Options::SetImageEffects);
    AddControls(options, buttons, screen, width);
    return options;
}

}  // namespace Tavrin::Content
