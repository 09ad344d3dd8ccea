#pragma once

#include "engine/scene/Object.h"

namespace engine::ui {
class Label;
}

namespace Tavrin::Localization {

class LocalizationService;

/// Keeps the label on its object showing the text of one key.
class LocalizationWidget : public engine::Component {
public:
    std::string _key;
    FIELDS(LocalizationWidget, _key)

    const std::string& GetKey() const { return _key; }
    void SetKey(std::string key);

    void Inject(engine::Container& services) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    engine::Ref<LocalizationService> _localizationService;
    engine::Ref<engine::ui::Label> _label;
};

}  // namespace Tavrin::Localization
