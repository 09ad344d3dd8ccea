#include "engine/render/gl/ListPass.h"

namespace engine::gl {

ListPass::ListPass(Device& device) : _device(device) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    DescribeAttribute(0, 3, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, uv));
    DescribeAttribute(2, 4, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, color));
}

void ListPass::DrawOnScreen(const DrawList& list, Vec2 screenSize) {
    Draw(list, Compose({-1, -1, 0}, {}, {2.f / screenSize, 0}), false);
}

void ListPass::Draw(const DrawList& list, const Mat4& toClip, bool inWorld) {
    if (list.Indices().empty())
        return;
    glBindVertexArray(_layout);
    Fill(GL_ARRAY_BUFFER, _vertices, list.Vertices(), GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, list.Indices(), GL_STREAM_DRAW);

    for (const auto& [style, firstIndex, indexCount] : list.Batches()) {
        bool isTarget = style.texture && style.texture->IsRenderTarget();
        if (isTarget && !_device.TargetOf(style.texture).HasPicture())
            continue;
        Program& program = _device.Use({.vertex = "list.vert",
                                        .fragment = "list.frag",
                                        .textured = style.texture != nullptr,
                                        .distanceField = style.texture && style.distanceField});
        program.Set("toClip", toClip);
        program.Set("fogged", float(inWorld));
        program.Set("hiding", float(!style.additive));
        program.Set("premultiplied", int(isTarget));
        if (style.texture)
            _device.Bind(Unit::BaseMap, style.texture);

        _device.SetState({.blend = true,
                          .depthTest = inWorld && !style.onTop,
                          .depthWrite = false,
                          .cull = false,
                          .pulledForward = inWorld});
        std::optional<Scissor> scissor;
        if (style.clip && !inWorld)
            scissor.emplace(*style.clip);
        _device.DrawIndexed(firstIndex, indexCount);
    }
}

}  // namespace engine::gl
