/*
 * Puts the camera's yaw on its object every late frame, and logs an error instead while there is
 * no camera.
 */
#include "foundation/visuals/RotateToCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "foundation/utils/LogContext.h"

using namespace engine;

void RotateToCamera::OnStart() {
    if (!mainCamera)
        mainCamera = Scene::FindWithTag(Camera::MainTag);
    // Read once, so later changes to pitch or roll are overwritten.
    gameobjectRotate = Owner().WorldEuler();
}

void RotateToCamera::OnLateFrame() {
    if (!mainCamera) {
        Log::Error(Utils::WithContext("RotateToCamera: add a main camera to the scene, or set one", this));
        return;
    }
    mainCameraVector = mainCamera->WorldEuler();
    Owner().SetRotation(Euler(gameobjectRotate.x, mainCameraVector.y, gameobjectRotate.z));
}
