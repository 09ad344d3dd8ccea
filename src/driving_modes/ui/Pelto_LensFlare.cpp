/*
 * Both components find their flare on creation and call Drive every frame, which scales the
 * light's intensity by a factor taken from the main camera's place. They differ in that one can
 * switch the camera's influence off.
 */
#include "driving_modes/ui/Pelto_LensFlare.h"

#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"

using namespace engine;

namespace {

constexpr float FadeAngle = 100;     ///< degrees off the axis at which the flare is gone
constexpr float FadeDistance = 600;  ///< metres

Light* Cached(Ref<Light>& cache, const Object& object) {
    if (!cache)
        cache = object.Get<Light>();
    return cache;
}

/// Sets the flare for the main camera, and answers the factor used; none without the flare or a camera.
std::optional<float> Drive(LensFlare* flare, Light* light, const Object& lamp, float flareBrightness,
                           bool useCameraAngle) {
    const Camera* camera = Camera::Main();
    if (!flare || !camera)
        return std::nullopt;
    const float brightness = Pelto_LensFlare::Brightness(lamp, camera->Owner().Position(), flareBrightness);
    // Beyond FadeAngle the brightness turns negative, and Max holds it at 0.
    const float factor = useCameraAngle ? Max(brightness, 0) : 1;
    flare->attenuationByLightShape = false;
    // A lamp without a light gets a flare of intensity 0.
    flare->intensity = factor * (light ? light->intensity : 0);
    return factor;
}

}  // namespace

float Pelto_LensFlare::Brightness(const Object& light, Vec3 camera, float flareBrightness) {
    const Vec3 toCamera = camera - light.Position();
    const Vec3 forward = light.Forward();
    // A camera at the lamp itself gives no direction to measure, so it counts as being on the
    // axis.
    const float angle = Length(forward) * Length(toCamera) < 1e-15f ? 0 : Angle(forward, toCamera);
    if (Approximately(angle, 0))
        return flareBrightness;
    const float distance = Min(Length(toCamera) / FadeDistance, 1);
    // At 50 degrees, 300 metres and a flareBrightness of 1.5 this is 0.5 * (0.5 * 1.5) / 3 =
    // 0.125. From FadeDistance on the result is 0.
    return ((FadeAngle * 3 - 3 * angle) / (FadeAngle * 3)) * ((1 - distance) * flareBrightness) / 3;
}

Light* Pelto_LensFlare::LightSource() {
    return Cached(_lightSource, Owner());
}

void Pelto_LensFlare::OnCreate() {
    lensFlare_SRP = Owner().Get<LensFlare>();
}

void Pelto_LensFlare::OnFrame() {
    // When Drive has no flare or camera to work with, the last value stays.
    if (const auto factor = Drive(lensFlare_SRP, LightSource(), Owner(), flareBrightness, useCameraAngle))
        finalFlareBrightness = *factor;
}

Light* Pelto_URPLensFlare::LightSource() {
    return Cached(_lightSource, Owner());
}

void Pelto_URPLensFlare::OnCreate() {
    lensFlare_SRP = Owner().Get<LensFlare>();
}

void Pelto_URPLensFlare::OnFrame() {
    if (const auto factor = Drive(lensFlare_SRP, LightSource(), Owner(), flareBrightness, true))
        finalFlareBrightness = *factor;
}
