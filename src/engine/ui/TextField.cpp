/*
 * Edits one line of text, with the keyboard held by at most one field at a time through the shared
 * Ref focused. While a field has it, OnFrame passes typed characters through SetText, which
 * filters them, refreshes the label and caret, and notifies on a change.
 */
#include "engine/ui/TextField.h"

#include "engine/input/Keyboard.h"
#include "engine/input/Pointers.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Label.h"

namespace engine::ui {
namespace {

Ref<TextField> focused;

bool PressedOutside(const Object& field) {
    return std::ranges::any_of(Pointers::All(), [&](const Pointer& pointer) {
        return pointer.began && !ScreenRect(field).Contains(pointer.pressPosition);
    });
}

}  // namespace

void TextField::SetText(std::string_view text) {
    const std::string before = _text;
    SetTextSilently(text);
    if (_text != before)
        Changed(_text);
}

void TextField::SetTextSilently(std::string_view text) {
    // Counts characters rather than bytes, so the limit cannot cut one in half.
    std::u32string characters = ToCharacters(text);
    std::erase_if(characters, [](char32_t character) { return character < ' '; });
    if (characterLimit > 0 && std::ssize(characters) > characterLimit)
        characters.resize(characterLimit);
    _text = FromCharacters(characters);
    Show();
}

void TextField::BeginEdit() {
    if (focused == this || !IsActiveAndEnabled())
        return;
    // Must precede the change of focus, or the other field's EndEdit would return early and send
    // no EditEnded.
    if (focused)
        focused->EndEdit();
    focused = this;
    Keyboard::SetTextEntry(true);
    Show();
}

void TextField::EndEdit() {
    if (focused != this)
        return;
    ReleaseKeyboard();
    Show();
    // Passes a copy, since a handler may set this field's text.
    EditEnded(std::string(_text));
}

void TextField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        BeginEdit();
}

void TextField::OnFrame() {
    if (focused != this)
        return;
    std::u32string characters = ToCharacters(_text + Keyboard::TypedText());
    if (Keyboard::Repeated(Key::Backspace) && !characters.empty())
        characters.pop_back();
    // Comes before the end of editing, so text typed in the last frame is part of EditEnded.
    SetText(FromCharacters(characters));

    if (Keyboard::Pressed(Key::Enter) || Keyboard::Pressed(Key::Escape) || PressedOutside(Owner()))
        EndEdit();
}

// Gives the keyboard back without sending EditEnded.
void TextField::OnDisable() {
    if (focused == this)
        ReleaseKeyboard();
}

void TextField::ReleaseKeyboard() {
    focused = nullptr;
    Keyboard::SetTextEntry(false);
}

void TextField::Show() {
    if (label)
        label->SetText(_text);
    if (placeholder)
        placeholder->SetActive(_text.empty());
    if (caret && label) {
        caret->Owner().SetActive(focused == this);
        caret->SetAnchoredPosition({label->Layout().end, 0});
    }
}

}  // namespace engine::ui
