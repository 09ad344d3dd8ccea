#pragma once

#include "engine/ui/Box.h"

namespace engine {
class Camera;
}

namespace engine::ui {

/// The root of a tree of boxes, which are drawn in sibling order. On the screen its object's local scale is the
/// number of pixels to a canvas unit, and a world position is a screen position.
class Canvas final : public Component {
public:
    enum class Mode {
        Overlay,
        ThroughCamera,  ///< on the screen, for as long as `camera` is on
        World,          ///< in its object's x-y plane, read looking along its forward axis; set it in Add's set-up
    };

    static constexpr int ExecutionOrder = Box::ExecutionOrder - 1;

    Mode mode = Mode::Overlay;
    Ref<Camera> camera;
    int order = 0;                  ///< a higher one lies on top
    Vec2 referenceSize{1280, 720};  ///< units that always fit on the screen; one axis may hold more
    FIELDS(Canvas, mode, camera, order, referenceSize)

    Canvas();

    /// A new screen canvas, at the top of the scene or under `parent`.
    static Canvas& Create(std::string name, int order = 0, Object* parent = nullptr);
    /// The canvases that show, the lowest first.
    static std::vector<Canvas*> Showing();

    bool IsOnScreen() const { return mode != Mode::World; }
    /// Scales and sizes a screen canvas to the window. The engine does it whenever the window changes.
    void FitScreen();

private:
    void OnEnable() override;
};

}  // namespace engine::ui
