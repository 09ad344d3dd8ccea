#pragma once

#include "engine/scene/Object.h"

/// Turns its object to the camera's heading. The object keeps its own pitch and roll.
class RotateToCamera : public engine::Component {
public:
    engine::Ref<engine::Object> mainCamera;  ///< by default the one tagged as the main camera
    FIELDS(RotateToCamera, mainCamera)

private:
    void OnStart() override;
    void OnLateFrame() override;

    engine::Vec3 gameobjectRotate;  ///< its own Euler angles at the start
    engine::Vec3 mainCameraVector;  ///< the camera's latest Euler angles
};
