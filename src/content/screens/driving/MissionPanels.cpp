/*
 * Builds the pause button and, on a canvas of its own, the panels that interrupt a drive, and
 * hands their roots and changing texts to the Pelto_UI_Manager. The panels start inactive, and
 * nothing here shows them: that is done through the references left in the manager. Buttons go
 * through one helper that ties the click, and a key where there is one, to a manager operation.
 * The pause panel also hosts the driving options, which add their own button to its column of ways
 * on.
 */
#include "content/screens/driving/MissionPanels.h"

#include "content/screens/driving/OptionsPage.h"
#include "content/screens/kit/Kit.h"
#include "content/sounds/InterfaceSounds.h"
#include "driving_modes/ui/Pelto_UI_CanvasGroupFader.h"
#include "driving_modes/ui/Pelto_UI_KeyInvoker.h"
#include "driving_modes/ui/Pelto_UI_LayoutGroupElementPopper.h"
#include "driving_modes/ui/Pelto_UI_SliderHighlighter.h"

using namespace engine;
using namespace Tavrin::Kit;

namespace Tavrin::Content {
namespace {

// Higher than the 5 of the mission HUD and the 40 of the vehicle options, so that these panels
// cover both.
constexpr int CanvasOrder = 80;
constexpr float PanelWidth = 520;
constexpr float PausePanelWidth = 1080;
// Shared by the pause and the resume button. Both looks also spell it out as "P", so a change of
// key has to be made in all three places.
constexpr Key PauseKey = Key::P;

// Without a key the invoker is added all the same, with invokerKey left empty, because it also
// carries the click sound.
void Bind(ui::Button& button, Pelto_UI_Manager& hud, void (Pelto_UI_Manager::*operation)(),
          std::optional<Key> key = {}) {
    button.Clicked.Author(hud, operation);
    auto& invoker = button.Owner().Add<Pelto_UI_KeyInvoker>();
    invoker.buttonSFX = ButtonClickSound();
    invoker.invokerKey = key;
}

/// Fades in whenever it is shown.
void FadeIn(Object& window) {
    window.Add<ui::CanvasGroup>();
    window.Add<Pelto_UI_CanvasGroupFader>();
}

// There is no close button, so the player leaves through the buttons that the caller puts in the
// body. The caller can go on filling the window after it has been hidden.
Window AddHiddenWindow(Object& screen, std::string name, std::string_view title, std::string_view icon) {
    const Window window = AddWindow(
        screen, std::move(name), {.title = Localized(title), .icon = icon, .width = PanelWidth, .closeButton = false});
    FadeIn(window.root);
    window.root.SetActive(false);
    return window;
}

/// A streak of light that sweeps across the button when the pointer comes over it.
void AddSheen(ui::Button& button) {
    Object& clip = ui::AddBox(button.Owner(), "Sheen", {.anchor = Anchor::Fill, .floating = true});
    clip.Add<ui::Clip>();
    ui::Image& streak =
        AddShape(clip, "Streak", {.anchor = Anchor::Left, .size = {60, 0}}, Palette::Snow.WithAlpha(0.18f), {});
    // The streak lies over the button and would otherwise take the clicks meant for it.
    streak.catchesPointer = false;
    button.Owner().Add<Pelto_UI_SliderHighlighter>([&](Pelto_UI_SliderHighlighter& sheen) { sheen.slider = streak; });
}

// Shared by the pause and wrecked panels. Neither button has a key, so neither can be set off by
// accident from the keyboard through its invoker.
void AddWaysOut(Pelto_UI_Manager& hud, Object& column) {
    Bind(AddButton(column, "Restart", {.label = Localized("hud_restart"), .icon = "replay"}), hud,
         &Pelto_UI_Manager::RestartGameButton);
    Bind(AddButton(column, "Showroom", {.label = Localized("marker_showroom"), .icon = "car"}), hud,
         &Pelto_UI_Manager::MainMenuButton);
}

/// The ways on at the left, and the options at the right.
void AddPausePanel(Pelto_UI_Manager& hud, Object& screen) {
    // Made directly, since AddHiddenWindow fixes the width at 520 and this window has to hold two
    // columns.
    const Window window =
        AddWindow(screen, "Pause Panel",
                  {.title = Localized("hud_paused"), .icon = "pause", .width = PausePanelWidth, .closeButton = false});
    FadeIn(window.root);
    window.root.SetActive(false);
    Object& columns = AddRow(window.body, "Columns", {.spacing = Metrics::Margin, .align = Vec2(0.5f, 1)});
    // The ways keep 420 of the panel's 1080. The options grow into the other 660, less the margin
    // between the columns and the window's own padding.
    Object& ways = AddColumn(columns, "Ways", {.at = {.size = {420, 0}}});
    Object& fund = AddRow(ways, "Fund", {.tone = Tone::Well, .padding = Vec2(Metrics::Margin, Metrics::Gap)});
    AddText(fund, "Caption", Localized("hud_driver_fund"), {.at = {.grow = 1}, .color = Palette::Mist});
    hud.moneyText = AddText(fund, "Sum", "", {.type = Type::Figure, .color = Palette::Amber, .oneLine = true});

    ui::Button& resume = AddButton(
        ways, "Resume", {.label = Localized("hud_resume"), .icon = "play", .tone = Tone::Primary, .key = "P"});
    Bind(resume, hud, &Pelto_UI_Manager::ResumeGameButton, PauseKey);
    AddSheen(resume);
    AddWaysOut(hud, ways);
    ways.Add<Pelto_UI_LayoutGroupElementPopper>();
    // The options component goes on the screen's parent rather than in this window, which starts
    // inactive. The keys window is added to the same screen after this one, at the same width, so
    // that it can cover it.
    AddOptionsPage(AddColumn(columns, "Options", {.at = {.grow = 1}}), ways, screen, *screen.Parent(), PausePanelWidth);
    hud.optionsPanel = window.root;
}

void AddBustedPanel(Pelto_UI_Manager& hud, Object& screen) {
    const Window window = AddHiddenWindow(screen, "Busted Panel", "hud_busted", "shield");
    hud.policeFineText = AddText(window.body, "Fine", "", {.type = Type::Figure, .align = TextAlign::Center});
    Bind(AddButton(window.body, "Pay Fine",
                   {.label = Localized("hud_pay_fine"), .icon = "cash", .tone = Tone::Primary, .key = "Enter"}),
         hud, &Pelto_UI_Manager::PayFine, Key::Enter);
    hud.bustedLabel = window.root;
}

// A wrecked car leaves no way to resume: restarting and the showroom are the only buttons.
void AddWreckedPanel(Pelto_UI_Manager& hud, Object& screen) {
    const Window window = AddHiddenWindow(screen, "Wrecked Panel", "hud_wrecked", "wrench");
    AddWaysOut(hud, window.body);
    hud.wreckedLabel = window.root;
}

// A bare dimmer with a caption instead of a window, as there is nothing to press while loading.
void AddLoadingPanel(Pelto_UI_Manager& hud, Object& screen) {
    Object& panel = ui::AddBox(screen, "Loading Panel");
    AddDimmer(panel).color = Palette::Night;
    AddText(panel, "Caption", Localized("hud_loading"), {.type = Type::Title, .align = TextAlign::Center});
    panel.SetActive(false);
    hud.loadingPanel = panel;
}

}  // namespace

void AddPauseButton(Pelto_UI_Manager& hud, Object& screen) {
    Bind(AddIconButton(screen, "Pause", {.icon = "pause", .key = "P", .at = Inset(Anchor::TopRight)}), hud,
         &Pelto_UI_Manager::PauseGameButton, PauseKey);
}

void AddMissionPanels(Pelto_UI_Manager& hud) {
    Object& screen = AddSafeArea(AddCanvas("Mission Panels", CanvasOrder));
    AddBustedPanel(hud, screen);
    AddWreckedPanel(hud, screen);
    AddPausePanel(hud, screen);
    AddLoadingPanel(hud, screen);
}

}  // namespace Tavrin::Content
