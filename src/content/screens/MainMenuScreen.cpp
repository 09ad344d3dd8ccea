#include "content/screens/MainMenuScreen.h"

#include "content/screens/kit/Kit.h"
#include "engine/core/Application.h"
#include "foundation/main_menu/MainMenuView.h"

using namespace engine;

namespace Tavrin::Content {

using namespace Kit;

namespace {

constexpr float ColumnWidth = 420;
constexpr float ColumnInset = 64;

void AddTitle(Object& column) {
    AddText(column, "Title", "TAVRIN", {.type = Type::Display, .oneLine = true, .overWorld = true});
    AddText(column, "Tagline", Localized("menu_tagline"),
            {.color = Palette::Amber, .oneLine = true, .overWorld = true});
    ui::AddBox(column, "Gap", {.size = {0, 28}});
}

}  // namespace

void BuildMainMenuScreen(Object& root) {
    Object& screen = AddSafeArea(AddCanvas("Main Menu", 0, &root));
    Object& column = AddColumn(
        screen, "Menu",
        {.at = {.anchor = Anchor::Left, .offset = {ColumnInset, 0}, .size = {ColumnWidth, 0}}, .spacing = 14});
    AddEntrance(column, {-40, 0});
    AddTitle(column);

    auto& view = root.Add<UI::MainMenuView>();
    view._continueBtn = AddButton(column, "Continue", {.label = "Continue", .icon = "play", .tone = Tone::Primary});
    view._newGameBtn = AddButton(column, "New Game", {.label = "New Game", .icon = "wrench"});
    view._exitBtn = AddButton(column, "Exit", {.label = "Exit", .icon = "power"});

    AddText(screen, "Version", Application::Version(),
            {.at = Inset(Anchor::BottomRight), .type = Type::Caption, .color = Palette::Snow, .overWorld = true});
}

}  // namespace Tavrin::Content
