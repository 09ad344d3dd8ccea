#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/SceneBlock.h"

namespace engine::gl {

/// The sun's shadow map, in two halves so that a pixel reads it once. The lower half holds all that stands still, and
/// is baked once. The upper half holds the viewer's surroundings finely: what stands still is baked again as the
/// viewer moves on, and moving things are drawn over a copy of that. The next bake of the upper half is spread over
/// the frames before the viewer gets there.
class SunShadows {
public:
    explicit SunShadows(Device& device) : _device(device) {}

    /// Brings the map up to date and binds it. It leaves its own framebuffer bound.
    void Update(const View& viewer, Vec3 towardsSun, bool withMovingThings);
    const ShadowBlock& Block() const { return _block; }
    /// Bakes all anew at the next update, from where the viewer then is, as a new map would.
    void Forget();
    /// Binds an empty map as large as a real one, for drawing where there is no scene.
    void BindEmpty(int size);

private:
    struct DepthMap {
        explicit DepthMap(glm::ivec2 size);
        TextureHandle texture;
        FramebufferHandle framebuffer;
    };

    void BakeFar();
    /// The view of the upper half around a place.
    View NearView(Vec3 center) const;
    void BakeNear(Vec3 center);
    /// Draws some of what stands still into the next upper half, and takes it up once the viewer is near enough.
    void BakeAhead(Vec3 eye);
    /// Those whose shadow may fall within the viewer's sight.
    void DrawMovingThings(const View& viewer, Vec3 towardsSun);
    void RestoreNear(const Rect& pixels);
    void Describe(Vec3 towardsSun);

    /// The sun's view of a box, which is given in the sun's own axes.
    View SunView(const Bounds& box) const;
    void BeginHalf(const DepthMap& map, int bottom);
    void DrawCaster(const MeshRenderer& caster, const View& view, float distance);
    /// A moving thing's mesh, simplified to the texels of the upper half.
    const std::shared_ptr<Mesh>& CoarseMesh(const std::shared_ptr<Mesh>& mesh);

    Device& _device;
    int _size = 0;
    std::optional<DepthMap> _map;
    std::optional<DepthMap> _nearStill;
    std::optional<DepthMap> _nextNear;

    Quat _sunRotation;
    int _bakedRevision = -1;
    View _far;
    View _near;
    std::optional<Vec3> _nearCenter;
    std::vector<Rect> _drawnOver;  ///< where moving things are in the upper half

    /// The upper half that is being baked ahead of the viewer.
    struct NextNear {
        Vec3 center;
        View view;
        std::vector<Ref<MeshRenderer>> casters;  ///< those still to draw
    };
    std::optional<NextNear> _next;
    Vec3 _lastEye;
    Vec3 _velocity;  ///< of the viewer, level and smoothed, in metres a frame
    ShadowBlock _block;

    struct Coarse {
        std::uint32_t version = 0;
        float cell = 0;  ///< in metres
        std::shared_ptr<Mesh> mesh;
    };
    std::map<std::weak_ptr<Mesh>, Coarse, std::owner_less<>> _coarse;
};

}  // namespace engine::gl
