/*
 * Small label widgets that keep themselves current: three work by polling in every frame, and the
 * credits are written once on each enabling. Where a reference is missing, a lookup around the
 * object tries to fill it.
 */
#include "vehicle_control/ui/Zelk_TextWidgets.h"

#include "engine/render/Camera.h"

using namespace engine;

void Zelk_UI_3DText::OnFrame() {
    if (const Camera* camera = Camera::Main())
        Owner().SetRotation(camera->Owner().Rotation());
}

void Zelk_UISliderTextReader::OnCreate() {
    if (!slider)
        slider = Owner().GetInParents<ui::Slider>();
    if (!text)
        text = Owner().GetInChildren<ui::Label>();
}

void Zelk_UISliderTextReader::OnFrame() {
    if (slider && text)
        text->SetText(ToText(slider->Value(), "F1"));
}

void Zelk_UI_ButtonTextHighlighter::OnCreate() {
    text = Owner().GetInChildren<ui::Label>();
    animator = Owner().GetInChildren<ui::Animator>();
}

void Zelk_UI_ButtonTextHighlighter::Rest() {
    hovering = false;
    if (text)
        text->color = defaultTextColor;
}

void Zelk_UI_ButtonTextHighlighter::OnPointerEnter(const ui::PointerEvent&) {
    hovering = true;
    if (animator)
        animator->Play();
}

void Zelk_UI_ButtonTextHighlighter::OnFrame() {
    // The blend starts from the present colour, so a pointer that leaves midway fades back without
    // a jump. At speed 10, a frame of 0.02 s covers a fifth of the remaining way.
    if (text)
        text->color = Lerp(text->color, hovering ? targetTextColor : defaultTextColor, Time::Delta() * speed);
}

void Zelk_UI_CreditsText::OnEnable() {
    if (!text)
        text = Owner().Get<ui::Label>();
    if (text)
        text->SetText("Tavrin\nZelk vehicle simulation\nMade by the Tavrin team");
}
