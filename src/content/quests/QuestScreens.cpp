#include "content/quests/QuestScreens.h"

#include "content/screens/kit/Kit.h"
#include "quests/hud/StatusBar.h"

using namespace engine;
using namespace Tavrin::Kit;

namespace Tavrin::Content {
namespace {

using namespace UI::Quests;

constexpr int MarkerOrder = -20;   ///< under every control, so that a marker never covers a button
constexpr int HudOrder = 6;        ///< above the player's controls and the mission HUD
constexpr int MenuOrder = 45;      ///< above the seller's screen, below the windows
constexpr float BadgeWidth = 440;  ///< clear of the mission gauges at the top, on a notched screen too
constexpr float PipSize = 14;

/// An amber dot for each step done, which its child "Todo" covers while the step is still to do.
Object& AddPip(Object& row) {
    Object& pip = ui::AddBox(row, "Pip", {.size = Vec2(PipSize)});
    auto& done = pip.Add<ui::Image>();
    done.shape.radius = ui::Shape::Round;
    done.color = Palette::Amber;
    AddShape(pip, "Todo", {}, Palette::Snow.Shaded(0.5f));
    return pip;
}

QuestHudWidgetView& AddBadge(Object& screen) {
    ui::Button& card = AddCard(
        screen, "Quest Badge",
        {.at = Inset(Anchor::TopLeft, {}, {BadgeWidth, 0}), .direction = ui::Direction::Vertical, .tone = Tone::Glass});
    Object& badge = card.Owner();
    auto& view = badge.Add<QuestHudWidgetView>();
    view._button = card;
    Object& header = AddRow(badge, "Header", {.spacing = 8});
    AddIcon(header, "Icon", "clipboard-check", {.size = 30, .color = Palette::Amber});
    view._title = AddText(header, "Title", "", {.at = {.grow = 1}, .type = Type::Heading});
    view._description = AddText(badge, "Description", "", {.type = Type::Caption, .size = 17});
    // At the wheel the card keeps to the title and the steps, clear of the road ahead.
    auto& onFoot = badge.Add<ShownWhileDriving>();
    onFoot.target = view._description->Owner();
    onFoot.whileDriving = false;
    Object& progress = AddRow(badge, "Progress", {.spacing = 6});
    view._stepTxt = AddText(progress, "Step", "", {.type = Type::Caption, .oneLine = true});
    Object& pips = AddRow(progress, "Pips", {.spacing = 5});
    // The first pip's first child must be the one that marks a step to do.
    Object& first = AddPip(pips);
    view._stepTemplate = first;
    return view;
}

QuestMenuItemView& AddMenuRowTemplate(Object& list) {
    ui::Button& card = AddCard(list, "Quest", {.direction = ui::Direction::Vertical, .tone = Tone::Card});
    Object& row = card.Owner();
    auto& item = row.Add<QuestMenuItemView>();
    item._button = card;
    Object& header = AddRow(row, "Header", {.spacing = 8});
    item._activeMarker = AddIcon(header, "Active", "map-marker", {.size = 30, .color = Palette::Amber}).Owner();
    item._title = AddText(header, "Title", "", {.at = {.grow = 1}, .type = Type::Heading});
    item._description = AddText(row, "Description", "", {.type = Type::Caption});
    item._step = AddText(row, "Step", "", {.type = Type::Caption, .color = Palette::Amber});
    row.SetActive(false);
    return item;
}

QuestMenuView& AddMenu() {
    Object& canvas = AddCanvas("Quest Menu", MenuOrder);
    Object& screen = AddSafeArea(canvas);
    const Window window = AddWindow(
        screen, "Quests", {.title = Localized("quests_title"), .icon = "clipboard-text", .width = 820, .height = 640});
    auto& menu = canvas.Add<QuestMenuView>();
    menu._root = canvas;
    menu._closeButton = window.close;
    menu._header = window.title;
    Object& list = AddList(window.body, "List", {.at = {.grow = 1}});
    menu._content = list;
    menu._itemTemplate = AddMenuRowTemplate(list);
    return menu;
}

/// Under the pause button, above the driving scores.
void AddMoneyBar(Object& screen) {
    constexpr Vec2 BelowPause{0, Metrics::Touch + Metrics::Gap};
    ui::Label& money =
        AddChip(screen, "Money",
                {.icon = "cash", .iconColor = Palette::Amber, .text = "", .at = Inset(Anchor::TopRight, BelowPause)});
    money.Owner().Parent()->Add<UI::StatusBar>()._money = money;
}

}  // namespace

QuestUIController& AddQuestScreens(Object& player) {
    ui::MarkerSystem& markers = AddMarkerSystem(AddSafeArea(AddCanvas("Quest Markers", MarkerOrder)));
    markers.player = player;

    Object& canvas = AddCanvas("Quest HUD", HudOrder);
    Object& screen = AddSafeArea(canvas);

    auto& controller = canvas.Add<QuestUIController>();
    controller._hudWidget = AddBadge(screen);
    AddMoneyBar(screen);
    controller._menuView = AddMenu();
    return controller;
}

}  // namespace Tavrin::Content
