#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

class Label;

/// One line of text, typed after a click on it.
class TextField final : public Control {
public:
    Ref<Label> label;
    Ref<Object> placeholder;  ///< shown while it is empty
    Ref<Box> caret;           ///< a child of the label, anchored at its left
    int characterLimit = 0;   ///< 0 is none
    Event<const std::string&> Changed;
    Event<const std::string&> EditEnded;  ///< by the return key or a press elsewhere
    FIELDS(TextField, label, placeholder, caret, characterLimit, Changed, EditEnded, _text)

    const std::string& Text() const { return _text; }
    /// Notifies only on a change.
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);

    void BeginEdit();
    void EndEdit();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { Show(); }
    void OnFrame() override;
    void OnDisable() override;
    void ReleaseKeyboard();
    void Show();

    std::string _text;
};

}  // namespace engine::ui
