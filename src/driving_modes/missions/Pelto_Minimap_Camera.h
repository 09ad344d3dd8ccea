#pragma once

#include "driving_modes/core/APelto_Component.h"

namespace engine {
class Camera;
}

/// The camera high above the player's car that draws the minimap.
class Pelto_Minimap_Camera : public APelto_Component {
public:
    engine::Camera* Cam();

private:
    engine::Ref<engine::Camera> cam;
};

/// An icon above a vehicle, seen by the minimap's camera alone. It never turns.
class Pelto_MinimapItem : public APelto_Component {
public:
    engine::Ref<engine::Object> root;  ///< the vehicle that it follows
    engine::Vec3 offset{0, 25, 0};
    FIELDS(Pelto_MinimapItem, root, offset)

    void SetRoot(engine::Object& newRoot) { root = newRoot; }

private:
    void OnFrame() override;
};
