/*
 * Finds the scene's cameras and converts between world points, viewport fractions and pixels. The
 * conversions and the projection all take their scale from HalfExtent, so drawing and picking
 * agree. Pixel sizes come from the target texture if there is one, otherwise from the screen.
 */
#include "engine/render/Camera.h"

#include "engine/core/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/LiveComponents.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

Camera* Camera::Main() {
    // Each car light asks for it every frame, and it changes only with the scene's contents.
    static std::optional<std::uint64_t> searched;
    static Camera* main = nullptr;
    // An empty `searched` equals no count, so the first call searches even at 0. A search that
    // finds none is remembered as well.
    if (const std::uint64_t changes = Scene::Changes(); changes != searched) {
        main = Scene::Find<Camera>(
            Inactive::Skip, [](const Camera& camera) { return camera.Enabled() && camera.Owner().Tag() == MainTag; });
        searched = changes;
    }
    return main;
}

std::vector<Camera*> Camera::Live() {
    std::vector<Camera*> cameras = LiveComponents<Camera>();
    // Stable, so that cameras of equal depth keep the order in which they were listed.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Vec2 Camera::PixelSize() const {
    // At least one pixel each way, because Aspect and the conversions divide by it.
    return glm::max(targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Screen::size, 1.f);
}

View Camera::CurrentView() const {
    Vec2 half = HalfExtent(nearClip);
    Mat4 projection = orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                   : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return {{Owner().Position(), Owner().Rotation()}, projection, PixelSize()};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    constexpr float LeastDistance = 1e-6f;
    Vec3 local = Owner().DirectionToLocal(point - Owner().Position());
    // In perspective, a point level with the camera would otherwise divide by zero. Behind the
    // camera the extent turns negative, which mirrors x and y.
    Vec2 half = HalfExtent(Abs(local.z) < LeastDistance ? LeastDistance : local.z);
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 pixelAndDistance) const {
    // Maps the picture to -1..1: at a width of 800, pixel 600 gives 0.5.
    Vec2 offCenter = Vec2(pixelAndDistance) / PixelSize() * 2.f - 1.f;
    Vec3 local(offCenter * HalfExtent(pixelAndDistance.z), pixelAndDistance.z);
    return Owner().Position() + Owner().DirectionToWorld(local);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    Vec2 offCenter = pixel / PixelSize() * 2.f - 1.f;
    Vec3 direction = orthographic ? Axis::Forward : Normalized(Vec3(offCenter * HalfExtent(1), 1));
    return {ScreenToWorld({pixel, nearClip}), Owner().DirectionToWorld(direction)};
}

void Camera::OnEnable() {
    Graphics::JoinLoop();
}

Vec2 Camera::HalfExtent(float distance) const {
    // The clamp keeps the tangent positive and finite. At 60 degrees and 10 metres, half the
    // height is about 5.77 metres.
    float halfHeight = orthographic ? orthographicSize : distance * std::tan(Radians(Clamp(fieldOfView, 1, 179)) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

}  // namespace engine
