/*
 * Turns the scene's lights into vectors for the surface shaders and shares them out mesh by mesh.
 * The constructor drops lights that are too dim, too far or out of sight, and stores the rest with
 * positions relative to the camera, so the result suits that one view. For then walks the list
 * that Reaching sorts by importance and splits it between pixels and vertices.
 */
#include "engine/render/gl/Lamps.h"

#include "engine/render/ColorSpace.h"
#include "engine/render/Light.h"
#include "engine/render/LiveComponents.h"
#include "engine/render/Quality.h"

namespace engine::gl {
namespace {

constexpr float LeastIntensity = 0.02f;
constexpr float PerVertexImportance = 0.3f;
/// Lamps within about this many metres of the camera matter alike; beyond, the nearer one matters more.
constexpr float CloseBy = 4;
/// The share of a spot's angle that is fully lit.
constexpr float SpotCore = 0.35f;
/// Glossy things take this many lamps for each pixel, for the glints.
constexpr int GlintingLamps = 2;

// A spot's box joins its rim, the same rim moved out to full range to cover the round cap, and the
// lamp itself. With range 10 and angle 60 the rim lies 8.66 m out with a radius of 5.
Bounds ReachOf(const Light& light) {
    Vec3 position = light.Owner().Position();
    Bounds sphere = Bounds::Around(position, Vec3(2 * light.range));
    if (light.kind == LightKind::Point || light.spotAngle >= 180)
        return sphere;

    Vec3 axis = light.Owner().Forward();
    float half = Radians(light.spotAngle / 2);
    Vec3 rimSize = glm::sqrt(glm::max(1.f - axis * axis, 0.f)) * (2 * light.range * std::sin(half));
    Bounds cone = Bounds::Around(position + axis * (light.range * std::cos(half)), rimSize);
    cone.Include(Bounds::Around(position + axis * light.range, rimSize));
    cone.Include(position);
    return {glm::max(cone.min, sphere.min), glm::min(cone.max, sphere.max)};
}

/// xyz . (the direction to the lamp) + w runs from 0 at the cone's edge to 1 at its core.
Vec4 ConeOf(const Light& light) {
    if (light.kind == LightKind::Point)
        return {0, 0, 0, 1};
    float edge = std::cos(Radians(light.spotAngle / 2));
    float core = std::cos(Radians(light.spotAngle / 2 * SpotCore));
    // At 60 degrees edge is 0.866 and core 0.983, so a point 20 degrees off the axis gets (0.940 -
    // 0.866) / 0.117 = 0.63. The floor keeps a very narrow cone from dividing by zero.
    return Vec4(-light.Owner().Forward(), -edge) / Max(core - edge, 1e-4f);
}

float FinestDetailOf(const Light& light, float pixelsPerMetre) {
    constexpr float UnnoticedPixels = 25;
    return Max(light.kind == LightKind::Spot ? 0.3f : light.range * 0.15f, UnnoticedPixels / pixelsPerMetre);
}

}  // namespace

Lamps::Lamps(const View& view, LayerMask layers, float exposure) {
    for (const Light* light : LiveComponents<Light>()) {
        if (light->intensity < LeastIntensity || light->range <= 0 || !layers.Contains(light->Owner().Layer()))
            continue;
        Vec3 position = light->Owner().Position();
        float distance = Distance(position, view.Position());
        float fadedOut = light->drawDistance * Quality::Current().reach;
        // Whole up to three quarters of the fading distance, then falling evenly: with 40 m it is
        // full at 30, half at 35 and gone at 40.
        float intensity = light->intensity * Clamp01((1 - distance / fadedOut) * 4);
        Bounds reach = ReachOf(*light);
        if (intensity < LeastIntensity || !view.Sees(reach))
            continue;

        float standing = light->renderMode == LightRenderMode::PerVertex ? PerVertexImportance : 1;
        _lamps.push_back({.vectors = {Vec4(position - view.Position(), 1 / (light->range * light->range)),
                                      ConeOf(*light), Vec4(ToLight(light->color) * (intensity * exposure), 0)},
                          .position = position,
                          .reach = reach,
                          .range = light->range,
                          .importance = standing * std::sqrt(intensity * light->range) / (CloseBy + distance),
                          .finestDetail = FinestDetailOf(*light, view.PixelsPerMetre(view.DistanceTo(reach)))});
    }
}

Lamps::Choice Lamps::For(const Receiver& receiver) const {
    Choice choice;
    for (const Lamp* lamp : Reaching(receiver.bounds)) {
        bool needsPixels =
            receiver.vertexSpacing > lamp->finestDetail || (receiver.glossy && choice.perPixel.count < GlintingLamps);
        // Once the pixel budget is spent, even a lamp that needs pixels goes to the vertices.
        // Either set holds eight, and since the list is sorted, those left out matter least.
        bool getsPixels = needsPixels && choice.perPixel.count < Quality::Current().pixelLights;
        Set& set = getsPixels ? choice.perPixel : choice.perVertex;
        if (set.count < MostPerVertex)
            std::ranges::copy(lamp->vectors, set.vectors.begin() + Set::VectorsEach * set.count++);
    }
    return choice;
}

// Nearness falls to 0 at the lamp's full range: a box 4 m from a lamp of range 10 scores 0.6. The
// pointers lead into _lamps and hold only while it is unchanged.
std::vector<const Lamps::Lamp*> Lamps::Reaching(const Bounds& bounds) const {
    auto nearness = [&](const Lamp& lamp) {
        return 1 - Distance(lamp.position, bounds.ClosestPoint(lamp.position)) / lamp.range;
    };
    std::vector<const Lamp*> reaching;
    for (const Lamp& lamp : _lamps)
        if (lamp.reach.Intersects(bounds) && nearness(lamp) > 0.05f)
            reaching.push_back(&lamp);
    std::ranges::sort(reaching, std::greater(), [&](const Lamp* lamp) { return lamp->importance * nearness(*lamp); });
    return reaching;
}

}  // namespace engine::gl
