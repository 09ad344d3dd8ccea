#pragma once

#include "driving_modes/core/APelto_Component.h"

/// A 3D arrow that floats ahead of a camera and turns toward a point in the world.
class Pelto_ArrowIndicator : public APelto_Component {
public:
    engine::Ref<engine::Object> root;  ///< the camera that it follows
    engine::Vec3 target;               ///< zero means none
    engine::Vec3 offset{0, 1.5f, 5};   ///< from the root, in its heading's frame
    engine::Vec3 extraOffset;
    FIELDS(Pelto_ArrowIndicator, root, target, offset, extraOffset)

    void SetTarget(engine::Vec3 newTarget) { target = newTarget; }
    void CleanTarget() { target = {}; }

private:
    void OnFrame() override;
};
