#pragma once

#include "engine/render/Environment.h"
#include "engine/render/View.h"

namespace engine::gl {

struct ShadowBlock {
    Mat4 worldToNear;
    Mat4 worldToFar;
    float nearBias = 0;
    float farBias = 0;
    float nearReachSquared = 0;
    float texel = 0;
};

struct RoomBlock {
    Mat4 worldToRoom;
    Vec4 extents;  ///< zero when there is no room
    Vec4 ceilingLight;
    Vec4 floorLight;
};

/// What every shader knows of the picture being drawn, laid out as in shaders/scene.glsl. Light is given exposed.
struct SceneBlock {
    Mat4 worldToClip;
    Mat4 clipToDirection;
    Vec4 eye;
    Vec4 towardsSun;
    Vec4 sunLight;  ///< and in w the share of the other light that it crowds out where it falls whole
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 zenith;
    Vec4 horizon;
    Vec4 sunGlow;
    Vec4 cloudColor;
    float squaredFogDensity = 0;
    float stars = 0;
    float time = 0;
    float unused = 0;
    ShadowBlock shadow;
    RoomBlock room;

    static SceneBlock Describe(const View& view, const Atmosphere& atmosphere, const Interior* room = nullptr,
                               const ShadowBlock& shadow = {});
};

}  // namespace engine::gl
