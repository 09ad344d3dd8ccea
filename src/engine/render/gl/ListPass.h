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
    /// Its batches and indices, with those that are drawn alike brought together as far as the picture allows.
    void Regroup(const DrawList& list);

    Device& _device;
    VertexArrayHandle _layout;
    BufferHandle _vertices;
    BufferHandle _indices;
    // Kept, so that regrouping every frame allocates nothing.
    std::vector<DrawList::Batch> _batches;
    std::vector<std::uint32_t> _order;
    std::vector<std::optional<Rect>> _areas;
    std::vector<std::vector<std::uint32_t>> _later;
    std::vector<int> _waitingFor;
    std::vector<std::uint32_t> _ready;
    std::vector<std::uint32_t> _regroupedIndices;
};

}  // namespace engine::gl
