#pragma once

#include "engine/render/Camera.h"

namespace Tavrin::Town {

/// Turns its object like whichever camera is the main one just now. A RotateToCamera keeps to one object, so it is
/// given this one, and then follows the player into the car and out again.
class ViewHeading : public engine::Component {
    void OnFrame() override {
        if (const engine::Camera* camera = engine::Camera::Main())
            Owner().SetRotation(camera->Owner().Rotation());
    }
};

}  // namespace Tavrin::Town
