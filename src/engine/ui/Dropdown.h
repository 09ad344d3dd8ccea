#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

class Label;

/// Shows one of several options, and opens a list of them above everything else.
class Dropdown final : public Control {
public:
    Ref<Label> caption;
    Ref<Object> listTemplate;  ///< an inactive object whose height fits its content; a copy of it opens
    Ref<Toggle> itemTemplate;  ///< the one toggle inside the list template, with a label; copied for each option
    Event<int> Changed;
    FIELDS(Dropdown, caption, listTemplate, itemTemplate, Changed, _options, _value)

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
