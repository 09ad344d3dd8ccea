/*
 * Prepares a model's portrait without drawing it. The model's surfaces are gathered, brought into
 * its own space and framed by a camera, then stored with a studio light under a new render target.
 * Portrait::Of later finds them by that texture. The surfaces are a snapshot, so later moves of
 * the model don't change the icon's layout.
 */
#include "engine/render/Icon.h"

#include "engine/render/Portrait.h"
#include "engine/render/Projection.h"

namespace engine {
namespace {

constexpr float DistancePerDiagonal = 2.2f;
constexpr float Margin = 1.08f;

// Keyed weakly, so a portrait doesn't keep its texture alive. Ordering by owner still works once a
// texture is gone, which a comparison of pointers would not.
std::map<std::weak_ptr<Texture>, Portrait, std::owner_less<>> portraits;

// Tests the children for being active but not the object itself, so an inactive model still gives
// its surfaces.
void GatherSurfaces(const Object& object, std::vector<ShownSurface>& surfaces) {
    for (const MeshRenderer* renderer : object.GetAll<MeshRenderer>())
        if (renderer->Enabled())
            AppendSurfaces(*renderer, 0, surfaces);
    for (const Object* child : object.Children())
        if (child->ActiveSelf())
            GatherSurfaces(*child, surfaces);
}

/// Looks that way, from where the surfaces just fill the picture.
View Frame(const std::vector<ShownSurface>& surfaces, Quat looking, Vec2 pixelSize) {
    // Needs at least one surface.
    Bounds bounds = surfaces.front().bounds;
    for (const ShownSurface& surface : surfaces)
        bounds.Include(surface.bounds);
    // The floor keeps the eye off a model that has no size.
    float distance = Max(Length(bounds.Size()), 0.01f) * DistancePerDiagonal;
    Vec3 eye = bounds.Center() + looking * Axis::Back * distance;

    // What the vertices cover as seen from the eye, at depth 1. Going through the vertices fits
    // the picture more tightly than the corners of the bounds would.
    Rect seen{Vec2(Infinity), Vec2(-Infinity)};
    for (const ShownSurface& surface : surfaces) {
        Mat4 toEye = glm::inverse(Compose(eye, looking)) * surface.toWorld;
        for (std::uint32_t index : std::span(surface.mesh->triangles).subspan(surface.part.start, surface.part.count)) {
            Vec3 point = TransformPoint(toEye, surface.mesh->vertices[index]);
            seen = {glm::min(seen.min, Vec2(point) / point.z), glm::max(seen.max, Vec2(point) / point.z)};
        }
    }

    // The model lies within half a diagonal of its centre, so between 1.7 and 2.7 diagonals from
    // the eye. The clip planes at 1.1 and 4.4 hold it with room to spare.
    float nearClip = distance / 2;
    Vec2 perPixel = seen.Size() / pixelSize;
    // The tighter axis sets the scale for both, so nothing is stretched. If 0.4 by 0.2 is seen on
    // 192 by 192 pixels, both halves are 0.4 * 1.08 / 2 = 0.216.
    Vec2 half = pixelSize * (Max(perPixel.x, perPixel.y) * Margin / 2);
    Vec2 low = (seen.Center() - half) * nearClip;
    Vec2 high = (seen.Center() + half) * nearClip;
    return {{eye, looking}, ThroughWindow({low, high}, nearClip, 2 * distance), pixelSize};
}

/// Neutral light, with the key over the viewer's left shoulder.
Atmosphere Studio(float yaw) {
    return {.sunHeading = yaw + 215,
            .sunElevation = 45,
            .sunColor = Color::Hex(0xfff4e6),
            .sunIntensity = 1.2f,
            .zenith = Color::Hex(0xb4c0d8),
            .horizon = Color::Hex(0xe6ebf5),
            .sunGlow = Colors::White,
            .skyLight = Color::Hex(0xc4ccdc),
            .groundLight = Color::Hex(0x8c8e98),
            .fogDistance = Infinity};
}

}  // namespace

std::shared_ptr<Texture> MakeIcon(const Object& model, const IconOptions& options) {
    std::vector<ShownSurface> surfaces;
    GatherSurfaces(model, surfaces);
    if (surfaces.empty())
        return std::make_shared<Texture>(options.width, options.height);

    // Leaves out the scale, so the model keeps its size in the world but its place and heading
    // don't matter.
    Mat4 worldToModel = glm::inverse(Compose(model.Position(), model.Rotation()));
    for (ShownSurface& surface : surfaces) {
        surface.toWorld = worldToModel * surface.toWorld;
        // Frame reads these bounds, so they must follow the new transform.
        surface.bounds = surface.mesh->bounds.Transformed(surface.toWorld);
        surface.receiveShadows = false;
    }
    // Opaque surfaces go first, so that the blended ones have something to blend over.
    std::ranges::stable_partition(surfaces, [](const ShownSurface& surface) { return !surface.IsBlended(); });
    View view = Frame(surfaces, Euler(options.pitch, options.yaw, 0), Vec2(options.width, options.height));

    // Portraits of dropped textures stay until the next icon is made.
    std::erase_if(portraits, [](const auto& entry) { return entry.first.expired(); });
    auto icon = Texture::RenderTarget(options.width, options.height);
    portraits[icon] = {std::move(surfaces), view, Studio(options.yaw)};
    return icon;
}

const Portrait* Portrait::Of(const std::shared_ptr<Texture>& texture) {
    auto found = portraits.find(texture);
    return found == portraits.end() ? nullptr : &found->second;
}

}  // namespace engine
