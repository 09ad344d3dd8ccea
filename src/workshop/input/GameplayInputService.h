/*
 * Holds one input for each mode and tracks which was enabled last.
 */
#pragma once

#include "workshop/input/InputInterfaces.h"

namespace Tavrin::Input {

/// Switches between the controls of the player's modes. It starts with those for walking.
class GameplayInputService : public engine::Tracked, public IGameplayInputService {
public:
    // Enables the walking input at once, so its widgets must be ready by then.
    GameplayInputService(IFPSInput& uiTouchInput, IScrewInput& screwInput, ICarInput& carInput);

    ICarInput& CarInput() const override { return *_carInput; }
    IFPSInput& FPSInput() const override { return *_fpsInput; }
    IScrewInput& ScrewInput() const override { return *_screwInput; }

    void SetCarInput() override { ChangeInput(*_carInput); }
    void SetFPSInput() override { ChangeInput(*_fpsInput); }
    void SetScrewInput() override { ChangeInput(*_screwInput); }
    void SetMenuInput() override;

private:
    void ChangeInput(IInput& input);

    engine::Ref<IFPSInput> _fpsInput;
    engine::Ref<IScrewInput> _screwInput;
    engine::Ref<ICarInput> _carInput;
    // Still set after SetMenuInput, so the next switch disables that input a second time; Disable
    // has to allow this.
    engine::Ref<IInput> _currentInput;
};

}  // namespace Tavrin::Input
