/*
 * Disables the current input before it enables the next, so two are not live together.
 */
#include "workshop/input/GameplayInputService.h"

namespace Tavrin::Input {

GameplayInputService::GameplayInputService(IFPSInput& uiTouchInput, IScrewInput& screwInput, ICarInput& carInput)
    : _fpsInput(uiTouchInput), _screwInput(screwInput), _carInput(carInput) {
    ChangeInput(uiTouchInput);
}

void GameplayInputService::SetMenuInput() {
    if (_currentInput)
        _currentInput->Disable();
}

void GameplayInputService::ChangeInput(IInput& input) {
    // Choosing the current mode again also disables it first, which removes its handlers before
    // Enable adds them anew.
    if (_currentInput)
        _currentInput->Disable();
    _currentInput = input;
    input.Enable();
}

}  // namespace Tavrin::Input
