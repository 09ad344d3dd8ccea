#pragma once

namespace engine::ui {

/// Gives pointers, layout and drawing their places in the frame, the first time that it is called.
void StartCanvasService();

}  // namespace engine::ui
