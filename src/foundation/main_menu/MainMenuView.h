#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace Tavrin::UI {

/// The three buttons of the main menu, in the player's language.
class MainMenuView : public engine::Component {
public:
    engine::Ref<engine::ui::Button> _continueBtn;
    engine::Ref<engine::ui::Button> _newGameBtn;
    engine::Ref<engine::ui::Button> _exitBtn;
    // A label that is left empty is looked for on its button.
    engine::Ref<engine::ui::Label> _continueBtnLabel;
    engine::Ref<engine::ui::Label> _newGameBtnLabel;
    engine::Ref<engine::ui::Label> _exitBtnLabel;
    FIELDS(MainMenuView, _continueBtn, _newGameBtn, _exitBtn, _continueBtnLabel, _newGameBtnLabel, _exitBtnLabel)

    engine::Event<> ContinueBtnPressed;
    engine::Event<> NewGameBtnPressed;
    engine::Event<> ExitBtnPressed;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LocalizeLabels();
};

}  // namespace Tavrin::UI
