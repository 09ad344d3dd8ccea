#include "engine/render/gl/ListPass.h"

namespace engine::gl {
namespace {

/// The pixels that a batch may touch, with a pixel to spare. None for a batch without triangles.
std::optional<Rect> AreaOf(const DrawList& list, const DrawList::Batch& batch) {
    if (batch.indexCount == 0)
        return std::nullopt;
    Rect area{Vec2(Infinity), Vec2(-Infinity)};
    for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
        const Vec2 corner(list.Vertices()[list.Indices()[i]].position);
        area = {glm::min(area.min, corner), glm::max(area.max, corner)};
    }
    return Rect{area.min - 1.f, area.max + 1.f};
}

/// Whether two styles use the same program, whatever they draw with.
bool SameProgram(const DrawList::Style& one, const DrawList::Style& other) {
    return (one.texture != nullptr) == (other.texture != nullptr) && one.distanceField == other.distanceField;
}

}  // namespace

ListPass::ListPass(Device& device) : _device(device) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    DescribeAttribute(0, 3, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, uv));
    DescribeAttribute(2, 4, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, color));
    DescribeAttribute(3, 4, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, outlined));
}

void ListPass::DrawOnScreen(const DrawList& list, Vec2 screenSize) {
    Draw(list, Compose({-1, -1, 0}, {}, {2.f / screenSize, 0}), false);
}

// Over the screen a batch may be drawn before an earlier one that it shares no pixel with: the picture is the same.
// Each change of program costs a software driver about as much as drawing a small panel, and the overlay mixes
// shapes and letters all the way through, so that it is drawn in the order that keeps to one program the longest.
void ListPass::Regroup(const DrawList& list) {
    const std::vector<DrawList::Batch>& batches = list.Batches();
    const auto count = std::uint32_t(batches.size());
    _areas.clear();
    for (const DrawList::Batch& batch : batches)
        _areas.push_back(AreaOf(list, batch));
    _later.resize(count);
    _waitingFor.assign(count, 0);
    for (std::uint32_t later = 0; later < count; ++later) {
        _later[later].clear();
        for (std::uint32_t earlier = 0; earlier < later && _areas[later]; ++earlier) {
            if (_areas[earlier] && _areas[earlier]->Overlaps(*_areas[later])) {
                _later[earlier].push_back(later);
                ++_waitingFor[later];
            }
        }
    }

    _ready.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (_waitingFor[i] == 0)
            _ready.push_back(i);
    }
    _order.clear();
    while (!_ready.empty()) {
        // The ready ones are kept in their first order: the earliest alike, else the earliest of all.
        auto next = _ready.begin();
        if (!_order.empty()) {
            const DrawList::Style& last = batches[_order.back()].style;
            auto alike = std::ranges::find_if(_ready, [&](std::uint32_t i) { return batches[i].style == last; });
            if (alike == _ready.end())
                alike =
                    std::ranges::find_if(_ready, [&](std::uint32_t i) { return SameProgram(batches[i].style, last); });
            if (alike != _ready.end())
                next = alike;
        }
        const std::uint32_t chosen = *next;
        _ready.erase(next);
        _order.push_back(chosen);
        for (std::uint32_t later : _later[chosen]) {
            if (--_waitingFor[later] == 0)
                _ready.insert(std::ranges::upper_bound(_ready, later), later);
        }
    }

    _batches.clear();
    _regroupedIndices.clear();
    for (std::uint32_t i : _order) {
        const DrawList::Batch& batch = batches[i];
        if (_batches.empty() || _batches.back().style != batch.style)
            _batches.push_back({.style = batch.style, .firstIndex = std::uint32_t(_regroupedIndices.size())});
        _batches.back().indexCount += batch.indexCount;
        const auto first = list.Indices().begin() + batch.firstIndex;
        _regroupedIndices.insert(_regroupedIndices.end(), first, first + batch.indexCount);
    }
}

void ListPass::Draw(const DrawList& list, const Mat4& toClip, bool inWorld) {
    if (list.Indices().empty())
        return;
    glBindVertexArray(_layout);
    Fill(GL_ARRAY_BUFFER, _vertices, list.Vertices(), GL_STREAM_DRAW);
    const std::vector<DrawList::Batch>* batches = &list.Batches();
    if (inWorld) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, list.Indices(), GL_STREAM_DRAW);
    } else {
        Regroup(list);
        Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, _regroupedIndices, GL_STREAM_DRAW);
        batches = &_batches;
    }

    for (const auto& [style, firstIndex, indexCount] : *batches) {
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
        program.Set("fadedEdges", int(style.fadedEdges));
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
