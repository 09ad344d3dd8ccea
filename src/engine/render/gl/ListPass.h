#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/render/gl/Device.h"

namespace engine::gl {

/// Draws a DrawList, in the world or over it.
class ListPass {
public:
    explicit ListPass(Device& device);

    void DrawInWorld(const DrawList& list, const View& view) { Draw(list, view.WorldToClip(), true); }
    void DrawOnScreen(const DrawList& list, Vec2 screenSize);

private:
    void Draw(const DrawList& list, const Mat4& toClip, bool inWorld);

    Device& _device;
    VertexArrayHandle _layout;
    BufferHandle _vertices;
    BufferHandle _indices;
};

}  // namespace engine::gl
