/*
 * Builds the containers of a screen: canvases, rows, columns, grids, scrolling lists and whole
 * windows. Rows, columns, panels and a list's content go through MakeStack, which adds the stack
 * and, given a tone, the surface behind it. AddWindow composes these into a panel of header, body
 * and foot over an optional dimmer. FitToList ties such a panel to a list in its body, and
 * FitsList then corrects the panel's height frame by frame from the sizes that the boxes have.
 */
#include "content/screens/kit/Panels.h"

#include "content/screens/kit/Buttons.h"
#include "content/screens/kit/Icons.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace Tavrin::Kit {
namespace {

constexpr float PanelRadius = 28;

/// A small disc in a box that a thumb can hit.
ui::Button& AddCloseButton(Object& header, std::string_view key) {
    Object& object = ui::AddBox(header, "Close", {.size = Vec2(Metrics::Touch)});
    Object& face = ui::AddBox(object, "Face", {.anchor = Anchor::Right, .size = {64, 64}});
    ui::Button& button = object.Add<ui::Button>();
    button.targetGraphic = AddSurface(face, Tone::Plain, ui::Shape::Round);
    button.pressedScale = 0.92f;
    AddIcon(face, "Icon", "close", {.size = 34});
    if (!key.empty())
        AddKeyHint(face, key, {.anchor = Anchor::Left, .offset = {-10, 0}, .pivot = Vec2(1, 0.5f)});
    return button;
}

}  // namespace

Object& AddCanvas(std::string name, int order, Object* parent) {
    return ui::Canvas::Create(std::move(name), order, parent).Owner();
}

Object& AddSafeArea(Object& canvas, std::string name) {
    Object& area = ui::AddBox(canvas, std::move(name));
    area.Add<ui::SafeArea>();
    return area;
}

void MakeStack(Object& object, ui::Direction direction, const StackLook& look) {
    if (look.tone)
        AddSurface(object, *look.tone, look.radius);
    ui::Stack& stack = object.Add<ui::Stack>();
    stack.direction = direction;
    // An explicit padding of zero counts as given, so it also takes the margin off a stack with a
    // surface.
    stack.padding = look.padding.value_or(Vec2(look.tone ? Metrics::Margin : 0));
    stack.spacing = look.spacing;
    stack.align = look.align.value_or(direction == ui::Direction::Horizontal ? TextAlign::Left : TextAlign::Top);
}

Object& AddRow(Object& parent, std::string name, const StackLook& look) {
    Object& row = ui::AddBox(parent, std::move(name), look.at);
    MakeStack(row, ui::Direction::Horizontal, look);
    return row;
}

Object& AddColumn(Object& parent, std::string name, const StackLook& look) {
    Object& column = ui::AddBox(parent, std::move(name), look.at);
    MakeStack(column, ui::Direction::Vertical, look);
    return column;
}

Object& AddPanel(Object& parent, std::string name, const ui::Placement& at) {
    Object& panel = AddColumn(parent, std::move(name), {.at = at, .tone = Tone::Panel, .radius = PanelRadius});
    // The tone above has already given the column its image, and this is the one made to catch
    // presses.
    panel.Require<ui::Image>().catchesPointer = true;
    return panel;
}

void AddSpacer(Object& stack) {
    ui::AddBox(stack, "Spacer", {.grow = 1});
}

void AddDivider(Object& column) {
    AddShape(column, "Divider", {.size = {0, 2}}, Palette::Ice.WithAlpha(0.12f));
}

Object& AddGrid(Object& parent, std::string name, const GridLook& look) {
    Object& object = ui::AddBox(parent, std::move(name), look.at);
    ui::Grid& grid = object.Add<ui::Grid>();
    grid.cell = look.cell;
    grid.columns = look.columns;
    grid.spacing = Vec2(Metrics::Gap);
    return object;
}

Object& AddList(Object& parent, std::string name, const ListLook& look) {
    constexpr float BarWidth = 5;
    const bool vertical = look.direction == ui::Direction::Vertical;
    Object& list = ui::AddBox(parent, std::move(name), look.at);
    ui::Image& ground = list.Add<ui::Image>();
    ground.color = Colors::Clear;
    ground.catchesPointer = true;

    // FitsList climbs from the content through this viewport to the list's box, so the nesting of
    // the two must stay.
    Object& viewport = ui::AddBox(list, "Viewport");
    viewport.Add<ui::Clip>();
    Object& content = ui::AddBox(viewport, "Content", {.anchor = vertical ? Anchor::TopEdge : Anchor::LeftEdge});
    MakeStack(content, look.direction, {.spacing = look.spacing});

    // The bar runs just outside, in the margin of the panel.
    const Vec2 across = vertical ? Vec2(1, 0) : Vec2(0, -1);
    // The offset is (24 + 5) / 2 = 14.5 and the bar is 5 thick, so it lies 9.5 to 14.5 beyond the
    // list, in the middle of the 24 unit margin. The absolute value keeps the thickness positive
    // for a horizontal list, where `across` points down.
    Object& bar = ui::AddBox(list, "Bar",
                             {.anchor = vertical ? Anchor::RightEdge : Anchor::BottomEdge,
                              .offset = across * (Metrics::Margin + BarWidth) / 2.f,
                              .size = glm::abs(across) * BarWidth});

    ui::ScrollView& view = list.Add<ui::ScrollView>();
    view.direction = look.direction;
    view.content = content.Require<ui::Box>();
    view.thumb = AddShape(bar, "Thumb", {}, Palette::Mist.WithAlpha(0.45f)).Owner().Require<ui::Box>();
    view.thumb->Owner().SetActive(false);
    return content;
}

ui::Image& AddDimmer(Object& parent, std::string name) {
    // Added to the stretched size, so the dimmer reaches 500 units past its parent on each side.
    constexpr Vec2 Overhang{1000};
    ui::Image& dimmer = AddShape(parent, std::move(name), {.anchor = Anchor::Fill, .size = Overhang, .floating = true},
                                 Palette::Night.WithAlpha(0.62f), {});
    dimmer.catchesPointer = true;
    return dimmer;
}

Window AddWindow(Object& parent, std::string name, const WindowLook& look) {
    Object& root = ui::AddBox(parent, std::move(name));
    // The empty vector keeps the dimmer from sliding: it fades where it stands.
    if (look.dimmed)
        AddEntrance(AddDimmer(root).Owner(), {});

    Object& panel = AddPanel(root, "Panel", {.anchor = Anchor::Center, .size = {look.width, look.height}});
    AddEntrance(panel);
    ui::Stack& stack = panel.Require<ui::Stack>();
    stack.padding.y = Metrics::Gap;
    stack.spacing = 6;

    Object& header = AddRow(panel, "Header", {.at = {.size = {0, Metrics::Touch}}, .spacing = 16});
    if (!look.icon.empty())
        AddIcon(header, "Icon", look.icon, {.size = 46, .color = Palette::Amber});
    ui::Label& title = AddText(header, "Title", look.title, {.at = {.grow = 1}, .type = Type::Title});
    ui::Button* close = look.closeButton ? &AddCloseButton(header, look.closeKey) : nullptr;

    Object& body = AddColumn(panel, "Body", {.at = {.grow = 1}});
    // Brings the space below the body back to a margin: padding 12, spacing 6 and this foot's 24 -
    // 12 - 6 = 6 make 24.
    ui::AddBox(panel, "Foot", {.size = {0, Metrics::Margin - stack.padding.y - stack.spacing}});
    return {root, header, body, title, close};
}

void FitsList::OnFrame() {
    ui::Box& panel = Owner().Require<ui::Box>();
    const ui::Box& rows = list->Require<ui::Box>();
    // The rows' content hangs in a viewport that fills the list's box.
    const Object* box = list->Parent() ? list->Parent()->Parent() : nullptr;
    if (!box || height <= 0)
        return;
    // What the panel needs besides the rows is its height less this room. A 600 panel with a 400
    // list and 150 of rows wants 200 + 150 = 350; with 900 of rows it would want 1100, and stays
    // at 600.
    const float room = box->Require<ui::Box>().Size().y;
    const float wanted = std::min(height, panel.Size().y - room + rows.Size().y);
    if (std::abs(panel.SizeDelta().y - wanted) > 0.5f)
        panel.SetSizeDelta({panel.SizeDelta().x, wanted});
}

void FitToList(const Window& window, Object& list) {
    Object& panel = *window.header.Parent();
    ui::Box& box = panel.Require<ui::Box>();
    auto& fit = panel.Add<FitsList>();
    fit.list = list;
    // Read before anything shrinks the panel, as this is the cap from then on. A window made with
    // height 0 leaves 0 here, and OnFrame then does nothing.
    fit.height = box.SizeDelta().y;
    box.SetPivot({0.5f, 1});
    // The pivot is now at the top, so half the height above the centre keeps the top edge in
    // place: 300 for a 600 panel, which then shrinks from below.
    box.SetAnchoredPosition({box.AnchoredPosition().x, fit.height / 2});
}

}  // namespace Tavrin::Kit
