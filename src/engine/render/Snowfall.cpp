/*
 * Draws falling snow without storing a flake between frames: Fill works out where each one is from
 * a fixed random seed and the time. It reads the material that DrawnBounds checks for.
 */
#include "engine/render/Snowfall.h"

#include "engine/render/Environment.h"

namespace engine {
namespace {

/// The flakes repeat through the world in boxes of this size, of which the one before the camera is drawn.
constexpr Vec3 Cell{22, 12, 22};
constexpr float FlakesAtUnitIntensity = 2200;
constexpr float FlakeRadius = 0.022f;
/// Keeps the flakes out of a car's cabin, and off the lens.
constexpr float ClearRadius = 1.3f;
constexpr float Flutter = 0.25f;  ///< metres

bool IsInsideBox(Vec3 inBox) {
    return Abs(inBox.x) < 1 && Abs(inBox.y) < 1 && Abs(inBox.z) < 1;
}

}  // namespace

std::optional<Bounds> Snowfall::DrawnBounds(const View& view) {
    if (!material || material->intensity <= 0 || view.IsOrthographic())
        return std::nullopt;
    return Bounds::Around(view.Position(), Cell);
}

void Snowfall::Fill(DrawList& list, const View& view) {
    const Interior* room = Interior::Nearest(view.Position());
    Mat4 worldToRoom = room ? room->WorldToBox() : Mat4();
    Color color = material->color * Lerp(Environment::Current().MistTint(), Colors::White, 0.45f);
    // The box's middle lies 0.42 of a cell ahead, less than half, so the camera stays inside:
    // looking along x, 1.76 m of the box are behind it.
    Vec3 corner = view.Position() + view.Forward() * Cell * 0.42f - Cell / 2.f;
    Vec3 right = view.Right();
    Vec3 up = view.Up();
    float now = Time::Now();

    list.SetStyle({.texture = SoftDotTexture()});
    // The same seed gives each flake the same numbers in every frame. They must be drawn before
    // any `continue`, or a skipped flake would shift all that follow.
    Random random(1);
    // The number grows more slowly than the intensity: 10 gives about 11,000 flakes, five times as
    // many as 1.
    for (int left = RoundToInt(FlakesAtUnitIntensity * std::pow(material->intensity, 0.7f)); left > 0; --left) {
        Vec3 home{random.Value(), random.Value(), random.Value()};
        float weight = random.Range(0.7f, 1.3f);
        float sway = std::sin(now * weight + home.x * 100) * Flutter;
        Vec3 drifted = home * Cell + velocity * (now * weight) + Vec3(sway, 0, sway * (home.y - 0.5f));
        // Moves a flake by whole cells into the box, so it keeps its place in the world while the
        // camera moves.
        Vec3 position = corner + glm::mod(drifted - corner, Cell);

        float distance = Distance(position, view.Position());
        if (distance < ClearRadius || !view.Sees({position, position}))
            continue;
        if (room && IsInsideBox(TransformPoint(worldToRoom, position)))
            continue;
        float radius = Max(FlakeRadius * weight, 1.3f / view.PixelsPerMetre(distance));
        // Fades in over the first metre past ClearRadius, and out from 13.2 m to 22 m.
        float opacity = Clamp01(distance - ClearRadius) * InverseLerp(Cell.x, Cell.x * 0.6f, distance);
        list.AddSprite(position, right * radius, up * radius, color.WithAlpha(color.a * opacity));
    }
}

}  // namespace engine
