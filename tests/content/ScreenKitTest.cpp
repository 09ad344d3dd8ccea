/*
 * Drives the kit's controls as a finger or keyboard would: a test builds a control in the
 * fixture's one window, taps or drags at points taken from the laid-out screen, and compares the
 * values its event delivered with an exact list. Such a list shows both that the expected
 * notification came and that no extra one did. The closing tests check the layout at two screen
 * shapes and the error for an unknown icon.
 */
#include "content/screens/kit/Kit.h"
#include "engine/ui/ScrollView.h"
#include "support/CanvasTest.h"

using namespace engine;
using namespace Tavrin::Kit;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ScreenKit : public CanvasTest {
protected:
    using CanvasTest::Tap;
    // The using-declaration keeps the base's Tap for points visible, which this overload would
    // otherwise hide and which it calls itself. A control with no point to press makes value()
    // throw, so the test fails here instead of tapping nothing.
    void Tap(const Object& control) { Tap(ui::PressPoint(control).value()); }

    template <class Value, class Argument>
    static void Record(Event<Argument>& event, std::vector<Value>& values) {
        // The listener holds a reference, so the vector must outlive any later firing of the
        // event.
        event.Add([&values](const Value& value) { values.push_back(value); });
    }

    Window window = AddWindow(AddSafeArea(root), "Options", {.title = "Options", .icon = "settings"});
};

TEST_F(ScreenKit, AToggleNotifiesOnlyOfChangesThatAreNotSilent) {
    ui::Toggle& toggle = AddToggle(AddSetting(window.body, "Shadows", "Shadows"), "Switch");
    std::vector<bool> heard;
    Record(toggle.Changed, heard);
    Tap(toggle.Owner());
    EXPECT_TRUE(ui::IsVisible(*toggle.onMark));
    // The tap has already switched the toggle on, so this repeats the state and must stay unheard.
    // The silent call after it does change the state and the mark, yet adds nothing to the list.
    toggle.SetOn(true);
    toggle.SetOnSilently(false);
    EXPECT_FALSE(ui::IsVisible(*toggle.onMark));
    EXPECT_THAT(heard, ElementsAre(true));
}

TEST_F(ScreenKit, ASliderFollowsTheFingerInWholeSteps) {
    ui::Slider& slider =
        AddSlider(window.body, "Gear", {.max = 3, .wholeNumbers = true, .direction = ui::Direction::Vertical});
    std::vector<float> heard;
    Record(slider.Changed, heard);
    const Vec2 start = ui::ScreenRect(slider.handle->Owner()).Center();
    Press(start);
    // The finger goes 380 down in steps of 20, while the handle can travel only 280, so the drag
    // also runs past the end of the track. Many moves fall within the same whole step, and only
    // the three changes of value may be heard.
    for (float down = 20; down < 400; down += 20)
        Move(start - Vec2(0, down));
    Lift();
    EXPECT_THAT(heard, ElementsAre(1, 2, 3));
    EXPECT_THAT(ui::ScreenRect(slider.handle->Owner()).Center(), IsNear(start - Vec2(0, 280), 0.1f));
}

TEST_F(ScreenKit, ADropdownOpensOnTheScreenAndClosesOnAChoiceOrElsewhere) {
    const DropdownLook look{.options = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}, .value = 9};
    ui::Dropdown& dropdown = AddDropdown(window.body, "Letter", look);
    std::vector<int> heard;
    Record(dropdown.Changed, heard);

    Tap(dropdown.Owner());
    ASSERT_TRUE(dropdown.List());
    EXPECT_THAT(ui::ControlFaults(), IsEmpty());
    // The dropdown starts on index 9, "J", so choosing index 8 is a real change: the caption
    // becomes "I" and 8 is heard.
    Tap(dropdown.List()->Descendant("Option 8"));
    EXPECT_EQ(dropdown.caption->Text(), "I");

    Tap(dropdown.Owner());
    // A tap in the corner, off the list, closes it without a choice and so adds nothing to the
    // heard values.
    Tap({5, 5});
    EXPECT_FALSE(dropdown.List());
    Tap(dropdown.Owner());
    // The list is open again when its window is switched off. Nothing may be left at this point to
    // catch a press, neither the list nor anything behind it.
    window.root.SetActive(false);
    EXPECT_EQ(ui::HitAt({640, 360}), nullptr);
    EXPECT_THAT(heard, ElementsAre(8));
}

TEST_F(ScreenKit, ATextFieldEditsByCharactersUpToItsLimit) {
    ui::TextField& field = AddTextField(window.body, "Name", {.characterLimit = 5});
    std::vector<std::string> heard;
    Record(field.EditEnded, heard);
    Tap(field.Owner());
    // Six letters meet a limit of five, leaving "Оксан", and the backspace then takes one whole
    // letter. Each of these letters is two bytes in UTF-8, so counting bytes would give another
    // result.
    InputFeed::Type("Оксана");
    RunFrames();
    InputFeed::SetKey(Key::Backspace, true);
    RunFrames();
    // A tap elsewhere ends the edit, which is what fires the event and releases the keyboard.
    Tap({5, 5});
    EXPECT_THAT(heard, ElementsAre("Окса"));
    EXPECT_FALSE(Keyboard::IsEnteringText());
}

TEST_F(ScreenKit, DraggingAListScrollsItAndClicksNoRow) {
    Object& rows = AddList(window.body, "Rows", {.at = {.size = {0, 400}}});
    std::vector<int> clicked;
    for (int i = 0; i < 10; ++i)
        AddButton(rows, "Row", {.label = ToText(i)}).Clicked.Add([&clicked, i] { clicked.push_back(i); });
    const Object& last = *rows.Children().back();
    // The ten rows are taller than the 400 of the list, so the last one starts out of sight and
    // has no point to press.
    EXPECT_FALSE(ui::PressPoint(last));

    const Vec2 start = ui::PressPoint(*rows.Children()[3]).value();
    Press(start);
    for (float up = 60; up <= 300; up += 60)
        Move(start + Vec2(0, up));
    Lift();
    // Gives the scrolling time to settle before the offset is compared exactly with the end of its
    // range.
    RunFor(2);
    const ui::ScrollView& view = *rows.GetInParents<ui::ScrollView>();
    EXPECT_EQ(view.Offset(), view.Range());
    Tap(last);
    // The drag began on row 3, so a click leaking from it would put a 3 before the 9.
    EXPECT_THAT(clicked, ElementsAre(9));
}

TEST_F(ScreenKit, LongTextsFitFromSquareToWideScreens) {
    window.title.SetText("Налаштування керування автомобілем");
    AddDropdown(AddSetting(window.body, "Gearbox", "Коробка передач", "engine"), "Kind",
                {.options = {"Автоматическая коробка передач"}});
    Object& row = AddRow(window.body, "Actions");
    AddButton(row, "Back", {.label = "Voltar ao menu principal", .icon = "home", .key = "Esc", .at = {.grow = 1}});
    AddButton(row, "Go", {.label = "Продовжити", .icon = "play", .tone = Tone::Primary, .at = {.grow = 1}});
    // The shapes are 4:3 and 21:9; the texts must fit the narrow one, and the controls must hold
    // together in both.
    for (Vec2 size : {Vec2(1024, 768), Vec2(2520, 1080)}) {
        Resize(size);
        EXPECT_THAT(ui::TextFaults(), IsEmpty());
        EXPECT_THAT(ui::ControlFaults(), IsEmpty());
    }
}

TEST_F(ScreenKit, AnUnknownIconFailsByName) {
    EXPECT_THAT([] { Icon("no-such-icon"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("no-such-icon")));
}

}  // namespace
