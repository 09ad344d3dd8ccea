#include "engine/render/gl/SceneBlock.h"

#include "engine/render/ColorSpace.h"

namespace engine::gl {
namespace {

/// Metres over which a room's light gives way to the sky's.
constexpr float RoomEdge = 0.08f;

RoomBlock DescribeRoom(const Interior& room) {
    return {.worldToRoom = room.WorldToBox(),
            .sharpness = {room.size / (2 * RoomEdge), 0},
            .ceilingLight = {ToLight(room.ceilingLight), 0},
            .floorLight = {ToLight(room.floorLight), 0}};
}

}  // namespace

SceneBlock SceneBlock::Describe(const View& view, const Atmosphere& atmosphere, const Interior* room,
                                const ShadowBlock& shadow) {
    return {.worldToClip = view.WorldToClip(),
            .clipToDirection = view.ClipToDirection(),
            .eye = {view.Position(), 1},
            .towardsSun = {atmosphere.TowardsSun(), 0},
            .sunLight = {ToLight(atmosphere.sunColor) * atmosphere.sunIntensity, 0},
            .skyLight = {ToLight(atmosphere.skyLight), 0},
            .groundLight = {ToLight(atmosphere.groundLight), 0},
            .zenith = ToVector(atmosphere.zenith),
            .horizon = ToVector(atmosphere.horizon),
            .sunGlow = ToVector(atmosphere.sunGlow),
            .cloudColor = ToVector(atmosphere.cloudColor),
            .fogDensity = view.IsOrthographic() ? 0 : 1 / Max(atmosphere.fogDistance, 1),
            .exposure = atmosphere.exposure,
            .stars = atmosphere.stars,
            .time = Time::Now(),
            .shadow = shadow,
            .room = room ? DescribeRoom(*room) : RoomBlock()};
}

}  // namespace engine::gl
