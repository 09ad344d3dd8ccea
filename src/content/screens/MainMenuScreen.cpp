/*
 * Builds the main menu under a given root: a shaded left edge, a title and three buttons in one
 * column, and the version in the corner. The shade is added before the safe area, so it lies
 * behind the text. The buttons are handed to a MainMenuView on the root; no click handlers are
 * attached here.
 */
#include "content/screens/MainMenuScreen.h"

#include "content/screens/kit/Kit.h"
#include "engine/core/Application.h"
#include "engine/geometry/Texture.h"
#include "foundation/main_menu/MainMenuView.h"

using namespace engine;

namespace Tavrin::Content {

using namespace Kit;

namespace {

constexpr float ColumnWidth = 420;
constexpr float ColumnInset = 64;

/// Darkens the picture behind the menu, fading out towards the middle of the screen.
void AddShade(Object& canvas) {
    // The shade is a strip 64 pixels wide and 1 high. Up to pixel 16, a quarter of the way, the
    // alpha holds at 0.8, then it eases to 0 at pixel 63.
    constexpr int Steps = 64;
    const auto fade = std::make_shared<Texture>(Steps, 1);
    // Clamping stops the linear filter from blending the clear right edge with the dark left one.
    fade->wrap = Texture::Wrap::Clamp;
    fade->filter = Texture::Filter::Linear;
    for (int x = 0; x < Steps; ++x)
        fade->Set(x, 0, Palette::Night.WithAlpha(SmoothStep(0.8f, 0, InverseLerp(Steps / 4, Steps - 1, float(x)))));

    Object& shade = ui::AddBox(canvas, "Shade", {.anchor = Anchor::LeftEdge, .size = {740, 0}});
    shade.Add<ui::Image>().sprite = {.texture = fade};
}

void AddTitle(Object& column) {
    AddText(column, "Title", "TAVRIN", {.type = Type::Display, .oneLine = true});
    AddText(column, "Tagline", Localized("menu_tagline"), {.color = Palette::Amber, .oneLine = true});
    ui::AddBox(column, "Gap", {.size = {0, 28}});
}

}  // namespace

void BuildMainMenuScreen(Object& root) {
    Object& canvas = AddCanvas("Main Menu", 0, &root);
    AddShade(canvas);
    Object& screen = AddSafeArea(canvas);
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
