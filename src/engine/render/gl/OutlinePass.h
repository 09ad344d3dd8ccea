#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/Layers.h"

namespace engine::gl {

/// Draws the highlighted outlines. The stencil buffer must be clear.
void DrawOutlines(Device& device, const View& view, LayerMask layers);

}  // namespace engine::gl
