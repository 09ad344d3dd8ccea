#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Portrait.h"
#include "engine/render/gl/ListPass.h"
#include "engine/render/gl/Rehearsal.h"
#include "engine/render/gl/SceneBlock.h"
#include "engine/render/gl/SunShadows.h"
#include "engine/render/gl/SurfacePass.h"

namespace engine::gl {

/// Draws what one camera sees: the solid things from front to back, the sky, decals, what is see-through from back to
/// front, and outlines.
class WorldPass {
public:
    WorldPass(Device& device, ListPass& lists);

    /// Once a frame, before any camera is drawn.
    void PrepareShadows(const View& viewer, bool withMovingThings);
    /// Into the target that is bound.
    void Draw(const Camera& camera, const View& view);
    void DrawPortrait(const Portrait& portrait);
    /// The common shaders, each in the state that it is drawn in: first those that every start draws, then those worth
    /// drawing only while the driver compiles.
    static Rehearsals CommonDraws();
    /// Draws a speck for each of those that no other thread takes, into the target that is bound. Calls `compiling`
    /// once, on the first draw that took as long as compiling does. The shadows are then made anew.
    void WarmUp(Rehearsals& draws, const std::function<void()>& compiling);
    /// The same in a context that draws nothing else, with an empty shadow map of the size given.
    void Rehearse(Rehearsals& draws, int shadowMapSize);

private:
    void DrawSpecks(Rehearsals& draws, const std::function<void()>& compiling = {});
    void Publish(const SceneBlock& block);
    void DrawSky(bool withStars);
    void DrawSeeThrough(SurfacePass& pass, std::span<const ShownSurface> surfaces, const View& view, LayerMask layers);

    Device& _device;
    ListPass& _lists;
    SunShadows _shadows;
    BufferHandle _sceneBuffer;
    std::shared_ptr<Texture> _noise;
    DrawList _list;
};

}  // namespace engine::gl
