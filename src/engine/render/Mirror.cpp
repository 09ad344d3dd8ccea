/*
 * Shows a reflection as a picture taken by a second camera. AddMirror makes one texture that the
 * camera draws into and the glass displays. Reflect works out the view for it: the viewer's eye is
 * mirrored through the plane of the glass, and the frustum is fitted to the edges of the glass.
 */
#include "engine/render/Mirror.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projection.h"

namespace engine {
namespace {

/// What is nearer to the glass than this is not reflected; nor is the glass itself.
constexpr float GlassClearance = 0.02f;

std::shared_ptr<Mesh> GlassMesh(Vec2 size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Corners follow from the uvs: for a glass of 2 x 1, uv (1, 0) lies at (1, -0.5).
    for (Vec2 uv : mesh->uvs)
        mesh->vertices.emplace_back((uv - 0.5f) * size, 0);
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

std::optional<View> Mirror::Reflect(const View& viewer, float farClip, Vec2 pixelSize) const {
    const Object& glass = Owner();
    // In the axes of the glass, from its centre: z is the distance in front of it, negative
    // behind.
    Vec3 eye = glass.DirectionToLocal(viewer.Position() - glass.Position());
    Bounds bounds = Bounds::Around({}, {size, 0}).Transformed(glass.WorldMatrix());
    // This also keeps eye.z, a divisor below, above zero.
    if (eye.z < GlassClearance || Length(eye) > drawDistance || !viewer.Sees(bounds))
        return std::nullopt;

    // The viewer's image looks out through the glass as through a window.
    Vec3 image = glass.Position() + glass.DirectionToWorld({eye.x, eye.y, -eye.z});
    // The glass is eye.z ahead of the image, so the near plane lies just beyond it.
    float nearClip = eye.z + GlassClearance;
    // Scales the edges from the glass to the near plane. With eye.z 2 the factor is 1.01; a glass
    // 1 wide seen from x 0.5 then spans -1.01 to 0.
    Vec2 low = (-size / 2.f - Vec2(eye)) * (nearClip / eye.z);
    Vec2 high = (size / 2.f - Vec2(eye)) * (nearClip / eye.z);
    return View({image, glass.Rotation()}, ThroughWindow({low, high}, nearClip, nearClip + farClip), pixelSize);
}

Mirror& AddMirror(Object& object, Vec2 size, int resolution) {
    // The width follows the shape of the glass: 2 x 1 at 256 gives 512 x 256 pixels.
    auto picture = Texture::RenderTarget(RoundToInt(float(resolution) * size.x / size.y), resolution);
    object.Add<Camera>([&](Camera& camera) {
        camera.targetTexture = picture;
        camera.farClip = 60;
    });
    auto glass =
        MakeMaterial({.name = "Mirror", .shading = Shading::Unlit, .color = Color::Hex(0xe4eef0), .texture = picture});
    AddRenderer(object, GlassMesh(size), glass).castShadows = false;
    return object.Add<Mirror>([&](Mirror& mirror) { mirror.size = size; });
}

}  // namespace engine
