/*
 * Builds the touch and keyboard controls for walking, driving and screwing on one canvas, with the
 * on-foot HUD, and wires the widgets into the input components. The on-foot panel comes first,
 * because the HUD redraws the icons on its buttons. The driving panel also reaches into the
 * vehicle screen's dashboard and finds parts there by name. The driving panel and the screwing
 * exit button start inactive, and the references returned give the caller access to each part.
 */
#include "content/screens/WorkshopScreens.h"

#include "content/screens/driving/VehicleScreen.h"
#include "content/screens/kit/Kit.h"
#include "engine/input/Keyboard.h"
#include "vehicle_control/ui/Zelk_UIManager.h"
#include "workshop/hud/FPSInputVisualChangerView.h"
#include "workshop/hud/TextConsoleWidget.h"
#include "workshop/hud/TextTipWidget.h"
#include "workshop/input/NewJoystik.h"
#include "workshop/input/NewTouchZone.h"
#include "workshop/input/UIButton.h"

using namespace engine;
using namespace Tavrin::Kit;

namespace Tavrin::Content {
namespace {

using namespace Input;

constexpr const char* ScrewIconResource = "UI/Screw Icon";

/// Lets a key press its object's button while that shows.
class KeyShortcut : public Component {
public:
    Key key{};
    FIELDS(KeyShortcut, key)

private:
    // Needs a UIButton on the same object. The press goes through ButtonPressed, so key and touch
    // end in the same call.
    void OnFrame() override {
        if (Keyboard::Pressed(key))
            Owner().Require<UIButton>().ButtonPressed();
    }
};

/// Under the left thumb. With a keyboard it is hidden, and the whole screen is for looking.
NewJoystik& AddWalkingStick(Object& panel) {
    // The zone takes the left 40% of the panel's width and 75% of its height, far more than the
    // ring drawn inside it.
    Object& zone = AddTouchZone(panel, "Walk Zone", {.anchor = Rect{{0, 0}, {0.4f, 0.75f}}});
    ShowForTouchOnly(zone);
    Object& root = ui::AddBox(
        zone, "Stick", {.anchor = Anchor::BottomLeft, .offset = {170, 160}, .size = {200, 200}, .pivot = Vec2(0.5f)});
    const Joystick face = AddJoystick(root, "Ring", {.size = {200, 200}});
    // The stick component belongs to the zone and not to the ring, so hiding the zone hides the
    // ring with it. The ring and knob are handed over as the parts to move.
    auto& stick = zone.Add<NewJoystik>();
    stick._stickRoot = root.Require<ui::Box>();
    stick._stickContainer = face.pad;
    stick._handleRect = face.knob;
    return stick;
}

void AddKeyLegend(Object& panel) {
    Object& legend = AddRow(
        panel, "Keys", {.at = Inset(Anchor::BottomLeft), .tone = Tone::Glass, .padding = Vec2(16, 10), .spacing = 6});
    ShowForKeyboardOnly(legend);
    AddIcon(legend, "Walk", "walk", {.size = 32});
    for (const char* key : {"W", "A", "S", "D"})
        AddKeyHint(legend, key);
    ui::AddBox(legend, "Gap", {.size = {14, 1}});
    AddIcon(legend, "Look", "eye", {.size = 32});
    AddIcon(legend, "Mouse", "mouse", {.size = 32, .color = Palette::Mist});
}

// The look zone is added before the stick and the buttons, which share the panel with it.
UITouchInput& AddOnFootPanel(Object& canvas) {
    Object& panel = AddSafeArea(canvas, "On Foot");
    auto& input = panel.Add<UITouchInput>();
    input._lookTouchZone = AddTouchZone(panel, "Look Zone").Add<NewTouchZone>();
    input._moveJoystick = AddWalkingStick(panel);
    AddKeyLegend(panel);
    input._interactButton = AddIconButton(
        panel, "Interact",
        {.icon = "hand", .tone = Tone::Primary, .key = "E", .size = 140, .at = Inset(Anchor::BottomRight, {50, 60})});
    // Both buttons are centred 120 from the right edge (50 + 140 / 2 and 70 + 100 / 2). The lower
    // one ends at 60 + 140 = 200, so this one, starting at 236, leaves a gap of 36.
    input._altInteractButton =
        AddIconButton(panel, "Alt Interact",
                      {.icon = "wrench", .key = "Q", .size = 100, .at = Inset(Anchor::BottomRight, {70, 236})});
    // The main button starts hidden, while the alternative one is left active.
    input._interactButton->Owner().SetActive(false);
    return input;
}

// Used twice, for the driving panel and for the on-foot HUD, so each mode has a console that shows
// and hides with its own parent.
UI::TextConsoleWidget& AddConsole(Object& parent) {
    ui::Label& label = AddText(parent, "Console", "",
                               {.at = {.anchor = Anchor::Center, .offset = {0, 150}, .size = {720, 80}},
                                .type = Type::Heading,
                                .align = TextAlign::Center,
                                .color = Palette::Amber,
                                .overWorld = true});
    auto& console = label.Owner().Add<UI::TextConsoleWidget>();
    console._textMesh = label;
    console._showingDuration = 5;
    return console;
}

// The key in the look is the hint drawn on the button, while the last argument is the key that
// works. The two are not tied together, so change them as a pair.
UIButton& AddDrivingButton(Object& panel, std::string name, const IconButtonLook& look, Key key) {
    auto& button = AddIconButton<UIButton>(panel, std::move(name), look);
    button.Owner().Add<KeyShortcut>().key = key;
    return button;
}

/// Two of its controls live on the vehicle's own screen, which shows for just as long: the look zone must lie under the
/// pedals, and the car's two cameras take the place of the vehicle camera's modes.
UICarTouchInputCustomPanel& AddDrivingPanel(Object& canvas) {
    Object& dashboard = *AddVehicleScreen().dashboard;
    // This name and those looked up below must match the ones given where the dashboard is built;
    // its buttons are named by ToText of their type. The old button goes before its replacement is
    // added to the same row.
    dashboard.Descendant("ChangeCamera").DestroyNow();

    Object& panel = AddSafeArea(canvas, "Driving");
    auto& input = panel.Add<UICarTouchInputCustomPanel>();
    input._touchZone = dashboard.Descendant("Camera Drag").Add<NewTouchZone>();
    input._changeCameraBtn = AddDrivingButton(dashboard.Descendant("Vehicle Buttons"), "Change Camera",
                                              {.icon = "video", .key = "C"}, Key::C);
    input._exitModeBtn = AddDrivingButton(
        panel, "Leave Car",
        {.icon = "door", .key = "E", .at = Inset(Anchor::TopRight, {Metrics::Touch + Metrics::Gap, 0})}, Key::E);
    input._tipWidget = AddConsole(panel);
    // The panel's console and exit button hide with it, but the look zone and the camera button
    // hang under the dashboard and do not.
    panel.SetActive(false);
    return input;
}

UIScrewTouchInput& AddScrewingPanel(Object& canvas) {
    Object& panel = AddSafeArea(canvas, "Screwing");
    auto& input = panel.Add<UIScrewTouchInput>();
    input._exitBtn =
        AddIconButton(panel, "Stop Screwing", {.icon = "close", .at = Inset(Anchor::BottomRight, {50, 60})});
    input._exitBtn->Owner().SetActive(false);
    return input;
}

void AddCrosshair(Object& hud) {
    auto& dot = ui::AddBox(hud, "Crosshair", {.size = {8, 8}}).Add<ui::Image>();
    dot.color = Palette::Snow.WithAlpha(0.9f);
    dot.shape = {.radius = ui::Shape::Round, .shadowBlur = 4, .shadow = Palette::Night};
}

// The tip is offset by -48 and the console by 150, on opposite sides of the crosshair, so the two
// texts do not overlap.
UI::TextTipWidget& AddLookTip(Object& hud) {
    ui::Label& label = AddText(hud, "Look Tip", "",
                               {.at = {.anchor = Anchor::Center, .offset = {0, -48}, .size = {520, 40}},
                                .align = TextAlign::Center,
                                .overWorld = true});
    auto& tip = label.Owner().Add<UI::TextTipWidget>();
    tip._textMesh = label;
    return tip;
}

UI::FPSInputVisualChangerView& AddCommandIcons(Object& hud, const UITouchInput& buttons) {
    using enum InputCommandTypes;
    auto& view = hud.Add<UI::FPSInputVisualChangerView>();
    view._commandIconMappings = {
        {Grab, Icon("hand")},         {Drop, Icon("arrow-down-bold")},    {Install, Icon("wrench")},
        {OpenClose, Icon("door")},    {OpenBox, Icon("package-variant")}, {EnterScrewing, Icon("screwdriver")},
        {EnterCar, Icon("steering")}, {Uninstall, Icon("wrench")},        {NPCInteraction, Icon("cart")}};
    // The view draws into the buttons' own images instead of adding new ones, so both buttons must
    // exist by now and have a descendant called Icon.
    view._mainInteractionImg = buttons._interactButton->Owner().Descendant("Icon").Require<ui::Image>();
    view._altInteractionImg = buttons._altInteractButton->Owner().Descendant("Icon").Require<ui::Image>();
    return view;
}

UI::FpsHudView& AddHud(Object& canvas, const UITouchInput& buttons) {
    Object& object = ui::AddBox(canvas, "On Foot HUD");
    AddCrosshair(object);
    auto& hud = object.Add<UI::FpsHudView>();
    hud.TextTipWidget = AddLookTip(object);
    hud.TextConsoleTip = AddConsole(object);
    hud.InputVisualChangerView = AddCommandIcons(object, buttons);
    return hud;
}

// Fills the template from which screw icons are made. The 32 icon in the 52 disc leaves a rim of
// 10, and IconView keeps the root's box so that the icon can be moved as a whole.
void BuildScrewIcon(Object& root) {
    auto& box = root.Add<ui::Box>();
    box.Place({.size = {52, 52}});
    AddSurface(root, Tone::Glass, ui::Shape::Round);
    AddIcon(root, "Icon", "screwdriver", {.size = 32});
    root.Add<UI::IconView>().RectTransform = box;
}

UI::ScrewDetailIconWidget& AddScrewIcons(Object& hud, Object& player) {
    // The template is registered under its name once; a later call finds it and uses it again. The
    // load further down relies on this, as it uses the result without a test.
    if (!Resources::LoadTemplate(ScrewIconResource))
        Resources::RegisterTemplate(ScrewIconResource, BuildScrewIcon);
    Object& area = ui::AddBox(hud, "Screw Icons");
    auto& widget = area.Add<UI::ScrewDetailIconWidget>();
    widget._rect = area.Require<ui::Box>();
    widget._screwIconFactory = std::make_shared<UI::IconFactory>();
    widget._screwIconFactory->_iconTemplate = Resources::LoadTemplate(ScrewIconResource)->Require<UI::IconView>();
    widget._playerTransform = player;
    return widget;
}

}  // namespace

WorkshopScreens AddWorkshopScreens(Object& player) {
    Object& canvas = AddCanvas("Player Controls");
    UITouchInput& onFoot = AddOnFootPanel(canvas);
    UI::FpsHudView& hud = AddHud(canvas, onFoot);
    // A braced list is evaluated from left to right, so the driving panel is built before the
    // screwing panel and the screw icons come last. The values must stay in the order of the
    // struct's fields.
    return {onFoot, AddDrivingPanel(canvas), AddScrewingPanel(canvas), hud, AddScrewIcons(hud.Owner(), player)};
}

}  // namespace Tavrin::Content
