#include "engine/render/gl/Lamps.h"

#include "engine/render/ColorSpace.h"
#include "engine/render/Light.h"
#include "engine/render/LiveComponents.h"
#include "engine/render/Quality.h"

namespace engine::gl {
namespace {

constexpr float LeastIntensity = 0.02f;
constexpr float PerVertexImportance = 0.3f;
/// The share of a spot's angle that is fully lit.
constexpr float SpotCore = 0.35f;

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
    return Vec4(-light.Owner().Forward(), -edge) / Max(core - edge, 1e-4f);
}

}  // namespace

Lamps::Lamps(const View& view, LayerMask layers) {
    for (const Light* light : LiveComponents<Light>()) {
        if (light->intensity < LeastIntensity || light->range <= 0 || !layers.Contains(light->Owner().Layer()))
            continue;
        Vec3 position = light->Owner().Position();
        float distance = Distance(position, view.Position());
        float fadedOut = light->drawDistance * Quality::Current().reach;
        float intensity = light->intensity * Clamp01((1 - distance / fadedOut) * 4);
        Bounds reach = ReachOf(*light);
        if (intensity < LeastIntensity || !view.Sees(reach))
            continue;

        Vec4 cone = ConeOf(*light);
        float importance = intensity * light->range / (light->range + distance);
        _lamps.push_back(
            {.vectors = {Vec4(position, 1 / (light->range * light->range)),
                         Vec4(ToLight(light->color) * intensity, cone.w), cone},
             .reach = reach,
             .range = light->range,
             .importance = importance * (light->renderMode == LightRenderMode::PerVertex ? PerVertexImportance : 1)});
    }
}

Lamps::Choice Lamps::For(const Bounds& bounds) const {
    std::vector<std::pair<float, const Lamp*>> reaching;
    for (const Lamp& lamp : _lamps) {
        if (!lamp.reach.Intersects(bounds))
            continue;
        Vec3 position(lamp.vectors[0]);
        float nearness = 1 - Distance(position, bounds.ClosestPoint(position)) / lamp.range;
        if (nearness > 0.05f)
            reaching.emplace_back(-lamp.importance * nearness, &lamp);
    }
    std::ranges::sort(reaching);

    Choice choice{.count = std::min({int(reaching.size()), Quality::Current().lightsPerMesh, MostPerMesh})};
    for (int i = 0; i < choice.count; ++i)
        std::ranges::copy(reaching[i].second->vectors, choice.vectors.begin() + i * VectorsEach);
    return choice;
}

}  // namespace engine::gl
