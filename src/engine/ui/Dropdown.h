#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

class Label;

/// Shows one of several options, and opens a list of them above everything else.
class Dropdown final : public Control {
public:
    Ref<Label> caption;
    /// An inactive scroll view, of which a copy opens. Its content holds one toggle with a label, copied for each
    /// option.
    Ref<Object> listTemplate;
    Event<int> Changed;
    FIELDS(Dropdown, caption, listTemplate, Changed, _options, _value)

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    /// Clamps, and notifies only on a change.
    void SetValue(int index);
    void SetValueSilently(int index);

    /// The open list, whose items are named "Option 0", "Option 1" and so on. None while closed.
    Object* List() const { return _list; }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDisable() override { Close(); }
    void FillList();
    void PlaceList();

    std::vector<std::string> _options;
    int _value = 0;

    Ref<Object> _overlay;
    Ref<Object> _list;
};

}  // namespace engine::ui
