#include "content/screens/driving/OptionsPage.h"

#include "content/screens/driving/RebindPage.h"
#include "content/screens/kit/Kit.h"
#include "driving_modes/ui/Pelto_UI_Options.h"
#include "driving_modes/ui/Pelto_UI_TextHighlighter.h"
#include "engine/render/Quality.h"

using namespace engine;
using namespace Tavrin::Kit;

namespace Tavrin::Content {
namespace {

ui::Slider& AddVolume(Object& column, std::string_view key, std::string_view icon) {
    Object& line = AddSetting(column, std::string(key), Localized(key), icon);
    return AddSlider(line, "Slider", {.at = {.size = {240, 0}}});
}

ui::Button& AddSwitch(Object& column, std::string_view key, std::string_view icon, Ref<Object>& mark) {
    Object& line = AddSetting(column, std::string(key), Localized(key), icon);
    ui::Button& button = ui::AddBox(line, "Switch", {.size = {92, Metrics::Touch}}).Add<ui::Button>();
    mark = AddSwitchFace(button.Owner());
    return button;
}

void AddQualityButtons(Pelto_UI_Options& options, Object& column) {
    constexpr std::string_view Keys[] = {"quality_low", "quality_medium", "quality_high", "quality_ultra"};
    const std::array<Ref<ui::Button>*, Quality::LevelCount> slots{
        &options.lowQualityButton, &options.medQualityButton, &options.highQualityButton, &options.ultraQualityButton};
    Object& row = AddRow(column, "Quality", {.at = {.size = {0, Metrics::Touch}}, .spacing = Metrics::Gap / 2});
    for (int level = 0; level < Quality::LevelCount; ++level) {
        ui::Button& button =
            AddButton(row, std::string(Keys[level]), {.label = Localized(Keys[level]), .at = {.grow = 1}});
        button.Clicked.Author(options, [level](Pelto_UI_Options& panel) { panel.SetQualityLevel(level); });
        *slots[std::size_t(level)] = button;
    }
    options.normalColor = Palette::Amber.WithAlpha(0.9f);
    options.disabledColor = Palette::Slate;
}

void AddControls(Pelto_UI_Options& options, Object& buttons, Object& screen) {
    Object& keys = AddRebindPage(screen);
    options.controls = keys;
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

Pelto_UI_Options& AddOptionsPage(Object& column, Object& buttons, Object& screen, Object& keeper) {
    auto& options = keeper.Add<Pelto_UI_Options>();
    options.settings = column;

    options.audioSlider = AddVolume(column, "settings_sound", "volume-high");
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
    AddControls(options, buttons, screen);
    return options;
}

}  // namespace Tavrin::Content
