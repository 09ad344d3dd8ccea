/*
 * Builds the controls of an options page out of plain boxes. Each builder draws the parts, stores
 * them in the fields of the engine control that moves or shows them, and, where there is a
 * starting value, sets it through a silent setter once the parts are in place. The object that
 * answers presses is a thumb high, while the face or track drawn in it may be slimmer. A dropdown
 * with translated options also carries a component that rewrites their texts when the language
 * changes.
 */
#include "content/screens/kit/Fields.h"

#include "content/screens/kit/Icons.h"
#include "content/screens/kit/Panels.h"
#include "engine/ui/ScrollView.h"
#include "foundation/localization/LocalizationService.h"

using namespace engine;

namespace Tavrin::Kit {
namespace {

constexpr float FieldWidth = 320;
constexpr float FaceHeight = 66;  ///< a field looks slimmer than the area that it answers in
constexpr float FaceRadius = 14;
constexpr float KnobSize = 40;

/// Keeps the options of the dropdown on its object in the player's language.
class LocalizedOptions final : public Component {
public:
    // Kept as words and not as finished strings, since the keys are needed again for each new
    // language.
    std::vector<Words> options;
    FIELDS(LocalizedOptions, options)

private:
    // Listens only while enabled. The refresh at the end also catches a change of language that
    // happened while the dropdown was disabled, and it runs even when there is no service.
    void OnEnable() override {
        if (auto* service = Localization::LocalizationService::Instance())
            service->OnLanguageChanged.Add(this, &LocalizedOptions::Refresh);
        Refresh();
    }

    // Undoes the subscription of OnEnable; otherwise the service would go on calling a disabled or
    // destroyed component, and each new enabling would add another call.
    void OnDisable() override {
        if (auto* service = Localization::LocalizationService::Instance())
            service->OnLanguageChanged.RemoveAll(this);
    }

    // Keeps the order and number of the options, so the chosen index means the same option in
    // every language. A key without a translation shows as the key itself, and words that are not
    // keys pass through unchanged.
    void Refresh() {
        std::vector<std::string> texts;
        for (const Words& option : options)
            texts.push_back(option.isKey ? Localization::LocaleOr(option.text, option.text) : option.text);
        Owner().Require<ui::Dropdown>().SetOptions(std::move(texts));
    }
};

Object& AddKnob(Object& parent, const ui::Placement& at, Color color = Palette::Snow) {
    const ui::Shape knob{
        .radius = ui::Shape::Round, .shade = 0.85f, .shadowBlur = 8, .shadow = Colors::Black.WithAlpha(0.4f)};
    return AddShape(parent, "Knob", Sized(at, Vec2(KnobSize)), color, knob).Owner();
}

Object& AddFace(Object& field, Tone tone) {
    return AddRow(
        field, "Face",
        {.at = {.size = {0, FaceHeight}}, .tone = tone, .padding = Vec2(18, 0), .spacing = 6, .radius = FaceRadius});
}

Object& AddOptionList(Object& dropdown) {
    Object& content = AddList(dropdown, "Template", {.spacing = 0});
    content.Require<ui::Stack>().padding = Vec2(6);
    // AddList answers the content inside a scroll view. The surface, the entrance and the hiding
    // belong to the whole list, so climb to the view's object, which is also what the dropdown
    // gets.
    Object& list = content.GetInParents<ui::ScrollView>(Inactive::Include)->Owner();
    AddSurface(list, Tone::Panel);
    AddEntrance(list, {0, 10});

    Object& item = ui::AddBox(content, "Option", {.size = {0, Metrics::Touch}});
    Object& mark = AddShape(item, "Chosen", {}, Palette::Steel, {.radius = FaceRadius}).Owner();
    AddIcon(mark, "Check", "check",
            {.at = {.anchor = Anchor::Right, .offset = {-12, 0}}, .size = 30, .color = Palette::Amber});
    // The label is 60 narrower than the row and shifted 16 to the left, which leaves 30 - 16 = 14
    // free at the left and 30 + 16 = 46 at the right. The check mark ends 12 + 30 = 42 from the
    // right edge, so long texts stay clear of it.
    AddText(item, "Label", "", {.at = {.anchor = Anchor::Fill, .offset = {-16, 0}, .size = {-60, 0}}});
    item.Add<ui::Toggle>().onMark = mark;
    list.SetActive(false);
    return list;
}

}  // namespace

Object& AddSetting(Object& column, std::string name, const Words& label, std::string_view icon) {
    Object& row =
        AddRow(column, std::move(name),
               {.at = {.size = {0, Metrics::Touch}}, .tone = Tone::Card, .padding = Vec2(20, 0), .spacing = 16});
    if (!icon.empty())
        AddIcon(row, "Icon", icon, {.size = 36, .color = Palette::Ice});
    // The name grows to fill the row, which pushes the control added after it to the right end.
    AddText(row, "Name", label, {.at = {.grow = 1}, .size = 26});
    return row;
}

// The off state is always drawn, and the on state is a full-size shape laid over it, knob
// included. One object therefore has to be shown or hidden to flip the switch. The knobs sit at
// -20 and +20; at +20 the edge of a 40 wide knob reaches 40 of the track's 46, a margin of 6, the
// same as above and below it.
Object& AddSwitchFace(Object& control, const ui::Placement& at) {
    constexpr Vec2 TrackSize{92, 52};
    constexpr float Travel = 40;
    control.Require<ui::Box>().Place(Sized(at, {TrackSize.x, Metrics::Touch}));

    Object& track = ui::AddBox(control, "Track", {.size = TrackSize});
    AddSurface(track, Tone::Well, ui::Shape::Round);
    AddKnob(track, {.offset = {-Travel / 2, 0}}, Palette::Mist.Shaded(0.8f));

    Object& on = AddShape(track, "On", {}, Palette::Amber, {.radius = ui::Shape::Round, .shade = 0.85f}).Owner();
    // Enters from 40 to the left, exactly where the off knob lies, so it seems to slide across.
    // Clearing the alpha keys keeps it from fading in on the way.
    AddEntrance(AddKnob(on, {.offset = {Travel / 2, 0}}), {-Travel, 0}).alpha = {};
    on.SetActive(false);
    return on;
}

ui::Slider& AddSlider(Object& parent, std::string name, const SliderLook& look) {
    constexpr float TrackWidth = 12;
    // Lets one set of sizes serve both directions: a horizontal slider is 320 wide and a thumb
    // high, a vertical one a thumb wide and 320 high.
    const auto oriented = [&](float along, float across) {
        return look.direction == ui::Direction::Horizontal ? Vec2(along, across) : Vec2(across, along);
    };
    Object& object = ui::AddBox(parent, std::move(name), Sized(look.at, oriented(FieldWidth, Metrics::Touch)));
    // The track is one knob shorter than the slider, 20 at each end. At a length of 320 it spans
    // 280, and the knob's middle runs from 20 to 300, so the knob never sticks out.
    Object& track = ui::AddBox(object, "Track", {.size = oriented(-KnobSize, TrackWidth)});
    AddSurface(track, Tone::Well, ui::Shape::Round);

    ui::Slider& slider = object.Add<ui::Slider>();
    slider.min = look.min;
    slider.max = look.max;
    slider.wholeNumbers = look.wholeNumbers;
    slider.direction = look.direction;
    slider.fill = AddShape(track, "Fill", {}, look.color).Owner().Require<ui::Box>();
    slider.handle = AddKnob(track, {}).Require<ui::Box>();
    // Comes last, when the range, the fill and the handle are set.
    slider.SetValueSilently(look.value);
    return slider;
}

ui::Dropdown& AddDropdown(Object& parent, std::string name, const DropdownLook& look) {
    Object& object = ui::AddBox(parent, std::move(name), Sized(look.at, {FieldWidth, Metrics::Touch}));
    Object& face = AddFace(object, Tone::Plain);
    ui::Dropdown& dropdown = object.Add<ui::Dropdown>();
    // The press shows on the slim face, though the whole object answers it.
    dropdown.targetGraphic = face.Require<ui::Image>();
    dropdown.caption = AddText(face, "Label", "", {.at = {.grow = 1}});
    AddIcon(face, "Arrow", "chevron-down", {.size = 34, .color = Palette::Amber});
    dropdown.listTemplate = AddOptionList(object);

    std::vector<std::string> texts;
    std::ranges::transform(look.options, std::back_inserter(texts), &Words::text);
    // The raw texts go in first, keys included, so that the list is filled before a value is
    // chosen from it.
    dropdown.SetOptions(std::move(texts));
    dropdown.SetValueSilently(look.value);
    // The options are filled in within Add because OnEnable refreshes from them; if they were
    // still empty then, the dropdown would be given an empty list.
    if (std::ranges::any_of(look.options, &Words::isKey))
        object.Add<LocalizedOptions>([&](LocalizedOptions& localized) { localized.options = look.options; });
    return dropdown;
}

ui::TextField& AddTextField(Object& parent, std::string name, const TextFieldLook& look) {
    Object& object = ui::AddBox(parent, std::move(name), Sized(look.at, {0, Metrics::Touch}));
    ui::TextField& field = object.Add<ui::TextField>();
    field.characterLimit = look.characterLimit;
    field.targetGraphic = AddSurface(object, Tone::Well);

    const ui::Placement inside{.anchor = Anchor::Fill, .size = {-2 * Metrics::Margin, 0}};
    field.label = AddText(object, "Text", "", {.at = inside, .size = 28, .oneLine = true});
    // Typed text must show as it is: with rich text on, a typed tag would be taken as formatting
    // and vanish from view.
    TextStyle asTyped = field.label->Style();
    asTyped.rich = false;
    field.label->SetStyle(asTyped);
    field.placeholder = AddText(object, "Placeholder", look.placeholder,
                                {.at = inside, .color = Palette::Mist.WithAlpha(0.6f), .size = 28})
                            .Owner();

    Object& caret =
        AddShape(field.label->Owner(), "Caret", {.anchor = Anchor::Left, .size = {3, 36}}, Palette::Amber).Owner();
    ui::Animator& blink = caret.Add<ui::Animator>();
    // A cycle of one second: visible until 0.45, gone from 0.55 to 0.9, then back to full at 1,
    // where the loop joins without a jump.
    blink.alpha = {{0, 1}, {0.45f, 1}, {0.55f, 0}, {0.9f, 0}, {1, 1}};
    blink.loop = true;
    caret.SetActive(false);
    field.caret = caret.Require<ui::Box>();
    return field;
}

}  // namespace Tavrin::Kit
