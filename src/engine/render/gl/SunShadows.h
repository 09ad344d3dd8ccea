#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/SceneBlock.h"

namespace engine::gl {

/// The sun's shadow map, in two halves so that a pixel reads it once. The lower half holds all that stands still, and
/// is baked once. The upper half holds the viewer's surroundings finely: what stands still is baked again as the
/// viewer moves on, and moving things are drawn over a copy of that.
class SunShadows {
public:
    explicit SunShadows(Device& device) : _device(device) {}

    /// Brings the map up to date and binds it. It leaves its own framebuffer bound.
    void Update(const View& viewer, Vec3 towardsSun, bool withMovingThings);
    const ShadowBlock& Block() const { return _block; }

private:
    struct DepthMap {
        explicit DepthMap(glm::ivec2 size);
        TextureHandle texture;
        FramebufferHandle framebuffer;
    };

    void BakeFar();
    void BakeNear(Vec3 center);
    void DrawMovingThings(Vec3 eye);
    void RestoreNear(const Rect& pixels);
    void Describe(Vec3 towardsSun);

    /// The sun's view of a box, which is given in the sun's own axes.
    View SunView(const Bounds& box) const;
    void BeginHalf(const DepthMap& map, int bottom);
    void DrawCaster(const MeshRenderer& caster, const View& view, float distance);

    Device& _device;
    int _size = 0;
    std::optional<DepthMap> _map;
    std::optional<DepthMap> _nearStill;

    Quat _sunRotation;
    int _bakedRevision = -1;
    View _far;
    View _near;
    std::optional<Vec3> _nearCenter;
    std::vector<Rect> _drawnOver;  ///< where moving things are in the upper half
    ShadowBlock _block;
};

}  // namespace engine::gl
