/*
 * Gathers the view, the atmosphere, the shadow and an optional room into the one block that
 * shaders read. Sun, sky, ground and room lights are converted by ToLight and multiplied by the
 * exposure, while the zenith, horizon, glow and cloud colors are passed on without it.
 */
#include "engine/render/gl/SceneBlock.h"

#include "engine/render/ColorSpace.h"

namespace engine::gl {
namespace {

/// Metres over which a room's light gives way to the sky's.
constexpr float RoomEdge = 0.08f;

Vec4 Exposed(Color color, float exposure) {
    return {ToLight(color) * exposure, 0};
}

/// With the share of the other light that a strong sun crowds out, the same at every pixel.
Vec4 SunLight(const Atmosphere& atmosphere) {
    Vec4 light = Exposed(atmosphere.sunColor, atmosphere.exposure) * atmosphere.sunIntensity;
    // Taken from red alone: 2 gives 0.54, and from about 3.3 upwards the cap of 0.9 holds.
    light.w = Min(light.x * 0.27f, 0.9f);
    return light;
}

RoomBlock DescribeRoom(const Interior& room, float exposure) {
    // Half the room's size, counted in steps of RoomEdge: a side of 4 m gives 4 / 0.16 = 25.
    Vec3 extents = room.size / (2 * RoomEdge);
    return {.worldToRoom = Compose({}, {}, extents) * room.WorldToBox(),
            .extents = {extents, 0},
            .ceilingLight = Exposed(room.ceilingLight, exposure),
            .floorLight = Exposed(room.floorLight, exposure)};
}

}  // namespace

SceneBlock SceneBlock::Describe(const View& view, const Atmosphere& atmosphere, const Interior* room,
                                const ShadowBlock& shadow) {
    // At least 1, so that the division below stays finite. A distance of 50 gives a squared
    // density of 0.0004, and an orthographic view gets 0.
    float fogDistance = Max(atmosphere.fogDistance, 1);
    return {.worldToClip = view.WorldToClip(),
            .clipToDirection = view.ClipToDirection(),
            .eye = {view.Position(), 1},
            .towardsSun = {atmosphere.TowardsSun(), 0},
            .sunLight = SunLight(atmosphere),
            .skyLight = Exposed(atmosphere.skyLight, atmosphere.exposure),
            .groundLight = Exposed(atmosphere.groundLight, atmosphere.exposure),
            .zenith = ToVector(atmosphere.zenith),
            .horizon = ToVector(atmosphere.horizon),
            .sunGlow = ToVector(atmosphere.sunGlow),
            .cloudColor = ToVector(atmosphere.cloudColor),
            .squaredFogDensity = view.IsOrthographic() ? 0 : 1 / (fogDistance * fogDistance),
            .stars = atmosphere.stars,
            .time = Time::Now(),
            .shadow = shadow,
            .room = room ? DescribeRoom(*room, atmosphere.exposure) : RoomBlock()};
}

}  // namespace engine::gl
