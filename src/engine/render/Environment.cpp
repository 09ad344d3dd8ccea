/*
 * Answers what light and air a picture has at a place, out of the scene's live components. The
 * last live Environment gives the atmosphere, and the Interior nearest to a point gives the room.
 * Nothing is kept between calls, so each one searches the scene again.
 */
#include "engine/render/Environment.h"

#include "engine/render/ColorSpace.h"
#include "engine/render/LiveComponents.h"
#include "engine/render/Quality.h"

namespace engine {

Atmosphere Atmosphere::Night() {
    return {.sunHeading = 140,
            .sunElevation = 32,
            .sunColor = Color::Hex(0xa8c0ff),
            .sunIntensity = 0.13f,
            .zenith = Color::Hex(0x070c20),
            .horizon = Color::Hex(0x222e52),
            .sunGlow = Color::Hex(0x34446e),
            .cloudColor = Color::Hex(0x39446a, 0.5f),
            .stars = 1,
            .skyLight = Color::Hex(0x35436e),
            .groundLight = Color::Hex(0x2a3150),
            .fogDistance = 200};
}

// Takes the sky's light and three tenths of the sun's. It is capped at 1 before the root, which
// lifts dim light: 0.25 becomes 0.5.
Color Atmosphere::MistTint() const {
    constexpr float SunShare = 0.3f;
    Vec3 light = (ToLight(skyLight) + ToLight(sunColor) * (sunIntensity * SunShare)) * exposure;
    return ToColor({glm::sqrt(glm::min(light, 1.f)), 1});
}

Atmosphere Environment::Current() {
    std::vector<Environment*> environments = LiveComponents<Environment>();
    return environments.empty() ? Atmosphere() : environments.back()->atmosphere;
}

Mat4 Interior::WorldToBox() const {
    return glm::inverse(Owner().WorldMatrix() * Compose(center, {}, size / 2.f));
}

Bounds Interior::WorldBounds() const {
    return Bounds::Around(center, size).Transformed(Owner().WorldMatrix());
}

// Measured in the object's space. With the default of infinity no distance is greater, so nothing
// is hidden.
bool Interior::HidesContentsFrom(Vec3 eye) const {
    Vec3 local = Owner().PointToLocal(eye);
    Bounds box = Bounds::Around(center, size);
    return Distance(local, box.ClosestPoint(local)) > contentsSeenFrom * Quality::Current().reach;
}

// A point within a room's world bounds is at distance 0; of equals, the first found wins.
const Interior* Interior::Nearest(Vec3 point) {
    std::vector<Interior*> rooms = LiveComponents<Interior>();
    auto nearest = std::ranges::min_element(
        rooms, {}, [&](const Interior* room) { return Distance(point, room->WorldBounds().ClosestPoint(point)); });
    return nearest == rooms.end() ? nullptr : *nearest;
}

}  // namespace engine
