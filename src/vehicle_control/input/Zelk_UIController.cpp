/*
 * Moves a button's value towards 1 while held and towards 0 otherwise, zeroing it while the button
 * isn't interactable.
 */
#include "vehicle_control/input/Zelk_UIController.h"

using namespace engine;

void Zelk_UIController::OnFrame() {
    if (button && !button->interactable)
        return Release();
    input = Clamp01(input + Time::Delta() * (isPressing ? sensitivity : -gravity));
}

void Zelk_UIController::Release() {
    input = 0;
    isPressing = false;
}
