/*
 * Passes screen drags on to a camera: one panel to the active vehicle camera, the other to a
 * showroom camera looked up once on creation. The first also keeps orbitHolding true from its
 * first drag event until the drag ends.
 */
#include "vehicle_control/camera/Zelk_DragPanels.h"

#include "engine/scene/Scene.h"
#include "vehicle_control/camera/Zelk_Camera.h"
#include "vehicle_control/camera/Zelk_ShowroomCamera.h"

using namespace engine;

void Zelk_UI_Drag::OnDrag(const ui::PointerEvent& pointer) {
    if (Zelk_Camera* camera = Zelk_Camera::Active()) {
        camera->OnDrag(pointer);
        camera->orbitHolding = true;
    }
}

void Zelk_UI_Drag::OnEndDrag(const ui::PointerEvent&) {
    if (Zelk_Camera* camera = Zelk_Camera::Active())
        camera->orbitHolding = false;
}

void Zelk_UI_MobileDrag::OnCreate() {
    showroomCamera = Scene::Find<Zelk_ShowroomCamera>(Inactive::Include);
}

void Zelk_UI_MobileDrag::OnDrag(const ui::PointerEvent& pointer) {
    if (showroomCamera)
        showroomCamera->OnDrag(pointer);
}
