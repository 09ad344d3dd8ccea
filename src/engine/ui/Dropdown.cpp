/*
 * Shows the options in a temporary canvas above the others. Open builds the overlay, a full-size
 * button that closes it and a copy of the list template, then fills the list and places it near
 * the control. Choosing an option closes the overlay and sets the value; `_overlay` tells whether
 * the list is open.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {

constexpr int OverlayOrder = 30000;
constexpr float ListGap = 6;  ///< from the control and from the safe area's edge

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // Fits the old value to the new options without raising Changed: with a value of 4 and three
    // options it becomes 2.
    SetValueSilently(_value);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueSilently(index);
    // Compared after clamping, so an index out of range that ends at the current value notifies
    // nobody.
    if (_value != before)
        Changed(_value);
}

void Dropdown::SetValueSilently(int index) {
    _value = _options.empty() ? 0 : ClampInt(index, 0, int(_options.size()) - 1);
    if (caption)
        caption->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::Open() {
    if (_overlay || _options.empty())
        return;
    _overlay = Canvas::Create(Name() + " Options", OverlayOrder).Owner();
    // Added before the list, so that it lies beneath it and catches only clicks outside.
    AddBox(*_overlay, "Blocker").Add<Button>().Clicked.Add(this, &Dropdown::Close);
    _list = listTemplate->Instantiate(_overlay);
    _list->SetName("List");
    FillList();
    _list->SetActive(true);
    PlaceList();
}

void Dropdown::Close() {
    _list = nullptr;
    // The handle is cleared first, which makes a second Close harmless and lets Open build anew.
    if (Object* overlay = std::exchange(_overlay, nullptr)) {
        overlay->SetActive(false);
        overlay->Destroy();
    }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        Open();
}

void Dropdown::FillList() {
    Toggle& pattern = *_list->GetInChildren<Toggle>(Inactive::Include);
    for (int index = 0; index < std::ssize(_options); ++index) {
        Toggle& item = Instantiate(pattern, pattern.Owner().Parent());
        item.Owner().SetName(fmt::format("Option {}", index));
        item.Owner().GetInChildren<Label>(Inactive::Include)->SetText(_options[index]);
        item.SetOnSilently(index == _value);
        item.Changed.Add(this, [this, index] {
            // Closing first means that listeners of Changed find the list already gone.
            Close();
            SetValue(index);
        });
    }
    pattern.Owner().SetActive(false);
}

// Below the control, or above it, or else as low as the screen allows.
void Dropdown::PlaceList() {
    // The control's rectangle and the safe area are in pixels; dividing by the overlay's scale
    // gives the units in which the list is placed.
    const float scale = _overlay->LocalScale().x;
    const Rect pixels = ScreenRect(Owner());
    const Rect control{pixels.min / scale, pixels.max / scale};
    const float bottom = Screen::safeArea.min.y / scale + ListGap;
    const float top = Screen::safeArea.max.y / scale - ListGap;

    ScrollView& view = _list->Require<ScrollView>();
    // A list taller than the safe area is cut to it and scrolls.
    const float height = Min(view.content->WantedHeight(control.Size().x), top - bottom);
    const float below = control.min.y - ListGap - height;
    const float above = control.max.y + ListGap;
    // With limits of 6 and 714, a control from 100 to 140 and a height of 200, below would be
    // -106, which is too low; above is 146 and ends at 346, so it is chosen.
    const float y = below >= bottom ? below : above + height <= top ? above : bottom;
    _list->Require<Box>().Place(
        {.anchor = Anchor::BottomLeft, .offset = {control.min.x, y}, .size = {control.Size().x, height}});
    // Needs the names that FillList gave, and comes after Place so that the view has its new size.
    view.Reveal(_list->Descendant(fmt::format("Option {}", _value)).Require<Box>());
}

}  // namespace engine::ui
