#include "content/screens/driving/MissionHud.h"

#include "content/missions/Guidance.h"
#include "content/screens/driving/MissionPanels.h"
#include "content/screens/kit/Kit.h"
#include "driving_modes/ui/Pelto_UI_Informer.h"
#include "driving_modes/ui/Pelto_UI_Manager.h"
#include "driving_modes/ui/Pelto_UI_PanelEnablerOnTextChange.h"
#include "driving_modes/ui/Pelto_UI_TextPopperOnTextChange.h"

using namespace engine;
using namespace Tavrin::Kit;

namespace Tavrin::Content {
namespace {

constexpr int CanvasOrder = 5;

// Distances below the top margin, which leave room for the minimap and the money bar.
constexpr float ToastDrop = 96;
constexpr float StatusDrop = 312;
constexpr float GaugesShift = 24;
/// The scores hang under the minimap, in line with its right edge: the column of buttons at the right edge runs down
/// past it.
constexpr Vec2 ScoresShift = MinimapShift + Vec2(0, MinimapSize + Metrics::Gap);

struct Gauge {
    Object& root;
    ui::Label& text;
    ui::Image& bar;
};

/// An icon and a figure over a bar.
Gauge AddGauge(Object& row, std::string name, std::string_view icon, Color color) {
    Object& root = AddColumn(row, std::move(name), {.tone = Tone::Glass, .padding = Vec2(10, 6), .spacing = 0});
    AddEntrance(root, {0, 16});
    Object& reading = AddRow(root, "Reading", {.spacing = 6, .align = TextAlign::Center});
    AddIcon(reading, "Icon", icon, {.size = 26, .color = color});
    ui::Label& text = AddText(reading, "Figure", "", {.type = Type::Figure, .size = 30, .oneLine = true});
    ui::Image& bar = AddBar(root, "Bar", {.color = color, .at = {.size = {100, 22}}});
    root.SetActive(false);
    return {root, text, bar};
}

void AddMissionGauges(Pelto_UI_Manager& hud, Object& screen) {
    // A little right of the middle, to keep a margin from the quest card at the top left as the row sways.
    Object& row = AddRow(screen, "Mission", {.at = Inset(Anchor::Top, {GaugesShift, 0})});
    const Gauge time = AddGauge(row, "Mission Time", "timer", Palette::Ice);
    hud.timeLabel = time.root;
    hud.timeText = time.text;
    hud.timeFillImage = time.bar;

    const Gauge progress = AddGauge(row, "Mission Progress", "flag-checkered", Palette::Amber);
    hud.percentageLabel = progress.root;
    hud.percentageText = progress.text;
    hud.percentageFillImage = progress.bar;
    progress.text.Owner().Add<Pelto_UI_TextPopperOnTextChange>();
    hud.movablePanels.emplace_back(row.Require<ui::Box>());
}

/// A large number in a ring. Answers its label; the ring is that object's parent.
ui::Label& AddCounter(Object& parent, std::string name, const ui::Placement& at, Color color, float size = 150) {
    Object& disc = ui::AddBox(parent, std::move(name), Sized(at, Vec2(size)));
    AddSurface(disc, Tone::Glass, ui::Shape::Round);
    AddShape(disc, "Ring", {}, color, {.radius = ui::Shape::Round, .hollow = 6});
    // The figure keeps to the ring at any size: the display type's own suits the largest.
    return AddText(
        disc, "Number", "",
        {.type = Type::Display, .align = TextAlign::Center, .size = std::min(96.f, size * 0.62f), .oneLine = true});
}

void AddCountDown(Pelto_UI_Manager& hud, Object& screen) {
    // Small and high enough to sit between the mission's banner and the roof of the car on the grid.
    hud.countDownText = AddCounter(screen, "Countdown", {.offset = {0, 120}}, Palette::Amber, 84);
    hud.countDownText->Owner().Add<Pelto_UI_TextPopperOnTextChange>();
    hud.countDownLabel = hud.countDownText->Owner().Parent();
    ui::Animator& beat = hud.countDownLabel->Add<ui::Animator>();
    beat.scale = {{0, 1.25f}, {0.25f, 1}, {1, 0.95f}};
    beat.loop = true;
    hud.countDownLabel->SetActive(false);
}

void AddGarageCount(Pelto_UI_Manager& hud, Object& screen) {
    Object& column = AddColumn(screen, "Showroom Countdown", {.at = {.anchor = Anchor::Center, .offset = {0, 60}}});
    hud.garageTimeCounterText = AddCounter(column, "Counter", {}, Palette::Ice);
    AddChip(column, "Caption", {.text = Localized("hud_entering_showroom"), .type = Type::Body});
    hud.garageLabel = column;
    column.SetActive(false);
}

void AddBustingGauge(Pelto_UI_Manager& hud, Object& screen) {
    Object& column =
        AddColumn(screen, "Busting", {.at = {.anchor = Anchor::Center, .offset = {0, 90}}, .tone = Tone::Glass});
    AddText(column, "Caption", Localized("hud_busting"), {.type = Type::Heading, .align = TextAlign::Center});
    hud.bustingFillImages = {AddBar(column, "Bar", {.color = Palette::Ember, .at = {.size = {380, 0}}})};
    hud.bustingLabel = column;
    column.SetActive(false);
}

/// Two lamps that flash in turn, along the foot of the status panel, as wide as its bars.
Object& AddSirenLights(Object& status, float width) {
    Object& lights = ui::AddBox(status, "Siren", {.size = {width, 14}});
    for (const bool red : {true, false}) {
        const ui::Placement half{.anchor = red ? Anchor::Left : Anchor::Right, .size = {width / 2 - 4, 8}};
        auto& flash = AddShape(lights, "Lamp", half, red ? Palette::Ember : Palette::Ice).Owner().Add<ui::Animator>();
        const float first = red ? 1 : 0.15f;
        flash.alpha = {{0, first}, {0.3f, 1.15f - first}, {0.6f, first}};
        flash.loop = true;
    }
    return lights;
}

void AddStatus(Pelto_UI_Manager& hud, Object& screen) {
    Object& status = AddColumn(
        screen, "Car Status",
        {.at = Inset(Anchor::TopLeft, {0, StatusDrop}), .tone = Tone::Glass, .padding = Vec2(14, 6), .spacing = 0});
    const ui::Placement bar{.size = {172, 28}};
    hud.damageFillImage = AddBar(status, "Damage", {.color = Palette::Amber, .icon = "wrench", .at = bar});
    hud.felonyFillImage = AddBar(status, "Felony", {.color = Palette::Ember, .icon = "shield", .at = bar});
    hud.sirenLightsImage = AddSirenLights(status, bar.size.x);
    hud.damageLabel = status;
}

ui::Label& AddScore(Object& row, std::string name, std::string_view caption) {
    Object& column = AddColumn(row, std::move(name), {.spacing = 0});
    AddText(column, "Caption", Localized(caption),
            {.type = Type::Caption, .align = TextAlign::Center, .size = 16, .oneLine = true});
    return AddText(column, "Points", "0",
                   {.type = Type::Figure, .align = TextAlign::Center, .size = 22, .oneLine = true});
}

/// The scores sit in `driving`; `watcher` stays active on foot too.
void AddScores(Pelto_UI_Manager& hud, Object& driving, Object& watcher) {
    Object& row = AddRow(
        driving, "Scores",
        {.at = Inset(Anchor::TopRight, ScoresShift), .tone = Tone::Glass, .padding = Vec2(18, 6), .spacing = 20});
    hud.ingamePointsDriftText = AddScore(row, "Drift", "hud_drift");
    hud.ingamePointsStuntText = AddScore(row, "Stunt", "hud_stunt");
    hud.ingamePointsSpeedText = AddScore(row, "Speed", "hud_speed");
    // Shown while points come in, and faded out once they stop. Its first look at the figures counts as a change, so it
    // watches from the start of the scene, where that first pop passes unseen before anyone gets in, rather than
    // greeting every driver with a row of zeros.
    auto& popper = watcher.Add<Pelto_UI_PanelEnablerOnTextChange>();
    popper.text = {hud.ingamePointsDriftText, hud.ingamePointsStuntText, hud.ingamePointsSpeedText};
    popper.targetPanel = row.Add<ui::CanvasGroup>();
    popper.targetPanel->alpha = 0;
}

void AddInformer(Object& screen) {
    const Toast toast = AddToast(screen, "Mission Toast", Inset(Anchor::Top, {0, ToastDrop}));
    auto& informer = screen.Add<Pelto_UI_Informer>();
    informer.content = toast.root;
    informer.infoText = toast.label;
    informer.animator = toast.animator;
}

}  // namespace

Pelto_UI_Manager& AddMissionHud() {
    Object& canvas = AddCanvas("Mission HUD", CanvasOrder);
    auto& hud = canvas.Add<Pelto_UI_Manager>();
    Object& screen = AddSafeArea(canvas);
    hud.fade = AddFade(screen);

    Object& driving = ui::AddBox(screen, "While Driving");
    screen.Add<ShownWhileDriving>().target = driving;
    AddStatus(hud, driving);
    AddScores(hud, driving, screen);

    AddMissionGauges(hud, screen);
    AddCountDown(hud, screen);
    AddGarageCount(hud, screen);
    AddBustingGauge(hud, screen);
    AddInformer(screen);
    AddPauseButton(hud, screen);
    AddMissionPanels(hud);
    return hud;
}

}  // namespace Tavrin::Content
