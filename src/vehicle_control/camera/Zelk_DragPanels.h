#pragma once

#include "engine/ui/PointerEvent.h"
#include "vehicle/core/Zelk_GenericComponent.h"

class Zelk_ShowroomCamera;

/// A panel whose drags orbit the player's vehicle camera.
class Zelk_UI_Drag : public Zelk_UIComponent, public engine::ui::IDragListener {
public:
    void OnDrag(const engine::ui::PointerEvent& pointer) override;
    void OnEndDrag(const engine::ui::PointerEvent& pointer) override;
};

/// A panel whose drags orbit the scene's showroom camera.
class Zelk_UI_MobileDrag : public Zelk_UIComponent, public engine::ui::IDragListener {
public:
    void OnDrag(const engine::ui::PointerEvent& pointer) override;

private:
    void OnCreate() override;

    engine::Ref<Zelk_ShowroomCamera> showroomCamera;
};
