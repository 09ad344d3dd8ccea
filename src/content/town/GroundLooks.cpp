/*
 * Computes the ground textures in code and hands each out as a shared material. The two road
 * textures combine wheel wear with noise at every point, while the world-mapped ones mix a dark
 * tone with white through blotches and specks. Each parameterless getter keeps its material in a
 * function-local static, so an edit made through one returned pointer shows wherever that look is
 * used. Fading and LaidInto therefore copy the material they are given before they change it.
 */
#include "content/town/GroundLooks.h"

#include "content/town/RoadNetwork.h"
#include "engine/geometry/Textures.h"

using namespace engine;
using engine::Textures::TilingNoise;

namespace Tavrin::Town::GroundLooks {
namespace {

constexpr float HalfAxle = 0.75f;

/// 1 on the line, and 0 from `width` off it.
float Band(float offset, float width) {
    return SmoothStep(1, 0, Abs(offset) / width);
}

/// How much wheels have worn the road at that many metres from its centre line.
float Wear(float fromCenter) {
    // The inner Abs folds the two sides of the road together, the outer one the two sides of a
    // lane. At 2.85 m and at 4.35 m from the centre fromLane is 0.75, so the narrow band peaks in
    // both ruts; the wide band spreads lighter wear over the lane.
    const float fromLane = Abs(Abs(fromCenter) - LaneOffset);
    return 0.62f * Band(fromLane - HalfAxle, 0.55f) + 0.42f * Band(fromLane, 4.2f);
}

/// Noise that is drawn out along the road.
float Streaks(Vec2 uv) {
    return TilingNoise({uv.x * 24, uv.y}, 4, 2, 3);
}

float Grit(Vec2 uv) {
    return Textures::CellValue(int(uv.x * 384), int(uv.y * 256));
}

Color ClearedRoadAt(Vec2 uv) {
    constexpr Color Asphalt = Color::Hex(0x45474f);
    constexpr Color CenterLine = Color::Hex(0xe8d9a0);
    const float across = (uv.x - 0.5f) * RoadWidth;
    const float ragged = 0.5f * Streaks(uv) + 0.35f * TilingNoise(uv, 9, 2) + 0.15f * Grit(uv);
    const float verge = InverseLerp(5.6f, 7.6f, Abs(across));
    // With ragged at 0.5, a rut has a wear of about 1 and snow falls below 0, which clamps to bare
    // asphalt. At the road's edge wear is 0 and the verge term lifts snow above 1, which clamps to
    // trodden snow. A value of 0.5 is pure slush.
    const float snow = Clamp01(0.52f - Wear(across) * 0.62f + verge * 0.8f + (ragged - 0.5f) * 0.95f);
    const Color cover = snow < 0.5f ? Lerp(Asphalt, Slush, snow * 2) : Lerp(Slush, TroddenSnow, snow * 2 - 1);
    // Two dashes to a texture repeat: at RoadRepeat's 20 m, that is 4 m of line in every 10 m.
    const bool onDash = Abs(across) < 0.09f && Repeat(uv.y * 2, 1) < 0.4f;
    return onDash ? Lerp(cover, CenterLine, 1.25f - ragged) : cover;
}

Color SnowyRoadAt(Vec2 uv) {
    constexpr Color Polished = Color::Hex(0x9ba1b0);
    const float across = (uv.x - 0.5f) * RoadWidth;
    const float worn = Wear(across) * (0.25f + 1.1f * Streaks(uv));
    return Lerp(TroddenSnow, Polished, worn).Shaded(0.94f + 0.06f * TilingNoise(uv, 14) + 0.05f * Grit(uv));
}

Look WorldMapped(std::string name, std::shared_ptr<Texture> texture, float repeat, float smoothness = 0) {
    return MakeMaterial({.name = std::move(name),
                         .texture = std::move(texture),
                         .textureScaleOffset = {1 / repeat, 1 / repeat, 0, 0},
                         .worldMapped = true,
                         .smoothness = smoothness});
}

/// Blotches with a fine grain over them.
std::shared_ptr<Texture> Grain(Color dark, int cells, float grit) {
    constexpr int Size = 128;
    return Textures::Generate(Size, Size, [=](Vec2 uv) {
        const float speck = Textures::CellValue(int(uv.x * Size), int(uv.y * Size));
        return Lerp(dark, Colors::White, Lerp(TilingNoise(uv, cells, 3) * 1.5f - 0.15f, speck, grit));
    });
}

}  // namespace

Look ClearedRoad() {
    static const Look look =
        MakeMaterial({.name = "Cleared road", .texture = Textures::Generate(384, 256, ClearedRoadAt)});
    return look;
}

Look SnowyRoad() {
    static const Look look = MakeMaterial({.name = "Snowy road", .texture = Textures::Generate(384, 128, SnowyRoadAt)});
    return look;
}

Look Drifts() {
    static const Look look = WorldMapped("Drifts", Grain(Color::Hex(0xdde2ee), 6, 0.25f), 7);
    return look;
}

Look Trodden() {
    static const Look look = WorldMapped("Trodden snow", Grain(Color::Hex(0xcfd2dc), 8, 0.35f), 6);
    return look;
}

Look Ice() {
    static const Look look = WorldMapped("Ice", Grain(Color::Hex(0xa9c2d8), 4, 0.1f), 14, 0.8f);
    return look;
}

Look Concrete() {
    static const Look look = WorldMapped("Concrete", Grain(Color::Hex(0xcfcbc6), 5, 0.45f), 1.7f);
    return look;
}

Look Tracks() {
    static const Look look = Fading(MakeMaterial(
        {.name = "Tracks", .texture = Textures::Generate(64, 64, [](Vec2 uv) {
                               // Across u, the ruts peak at 0.1875 and 0.8125, where the offset is
                               // 0.3125 * 2.4 = 0.75 m. At the sheet's edges the distance from a
                               // rut is 0.45 m, beyond RutHalfWidth, so alpha reaches 0 before the
                               // border.
                               const float rut = Band(Abs(uv.x - 0.5f) * TracksWidth - RutOffMiddle, RutHalfWidth);
                               return Colors::White.WithAlpha(rut *
                                                              (0.45f + 0.75f * TilingNoise({uv.x * 4, uv.y}, 5, 2)));
                           })}));
    return look;
}

Look Fading(const Look& look) {
    Look fading = MakeMaterial(*look);
    fading->blending = Blending::Alpha;
    fading->onGround = true;
    return fading;
}

Look LaidInto(const Look& look, const Look& below) {
    Look laid = MakeMaterial(*look);
    // Only the texture and its scale are taken from `below`, at the time of the call; giving it
    // another texture later does not reach this copy.
    laid->underTexture = below->texture;
    laid->underScaleOffset = below->textureScaleOffset;
    laid->onGround = true;
    return laid;
}

}  // namespace Tavrin::Town::GroundLooks
