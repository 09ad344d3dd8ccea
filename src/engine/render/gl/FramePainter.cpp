/*
 * Builds a frame in two stages: Prepare draws everything that goes into targets, and Compose puts
 * the world and the overlay into whichever framebuffer is bound. The window and a capture differ
 * only in what they bind between the two. Shadows come first, then the cameras with textures, then
 * the screen's cameras, so that each step can use the pictures before it. The overlay is gathered
 * after that, and icons it shows for the first time are drawn before it is composed.
 */
#include "engine/render/gl/FramePainter.h"

#include "engine/core/Application.h"
#include "engine/render/Mirror.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scene.h"

namespace engine::gl {
namespace {

constexpr Color BeforeAnyPicture = Color::Hex(0x0d1322);
constexpr int IconSamples = 4;

glm::ivec2 ScreenPixels(float resolution = 1) {
    // At a resolution of 0.5 a screen of 1920 by 1080 gives 960 by 540. The lower limit keeps a
    // target valid when the screen has no size.
    return glm::max(glm::round(Screen::size * resolution), 1.f);
}

Target::Format WorldFormat() {
    return {.size = ScreenPixels(Quality::Current().resolution), .samples = Quality::Current().samples};
}

const PostProcessVolume* EffectsOf(const std::vector<Camera*>& cameras) {
    for (const Camera* camera : cameras) {
        const auto* volume = camera->Owner().Get<PostProcessVolume>();
        if (camera->postProcessing && volume && volume->Enabled())
            return volume;
    }
    return nullptr;
}

/// The camera whose picture would now be left on the screen, had every frame been drawn.
Camera* TakeLastMissedCamera() {
    Camera* last = nullptr;
    std::pair<int, float> latest{-1, 0};
    for (Camera* camera : Scene::FindAll<Camera>(Inactive::Include)) {
        if (camera->targetTexture || !camera->MissedFrame())
            continue;
        // Compares the frame first and the depth second: frame 7 at depth 1 beats frame 6 at depth
        // 5. On a tie the camera found later wins.
        if (std::pair order{*camera->MissedFrame(), camera->depth}; order >= latest) {
            latest = order;
            last = camera;
        }
        camera->SetMissedFrame({});
    }
    return last;
}

/// The cameras that show on the screen: the last one with a background of its own, and those that draw over it.
std::vector<Camera*> ScreenCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::Live()) {
        if (camera->targetTexture)
            continue;
        if (camera->background != Camera::Background::Keep)
            cameras.clear();
        cameras.push_back(camera);
    }
    // The call is made even when there are cameras, because it also clears the marks; old ones
    // would otherwise bring back a camera in some later frame.
    if (Camera* missed = TakeLastMissedCamera(); missed && cameras.empty())
        cameras.push_back(missed);
    return cameras;
}

}  // namespace

void FramePainter::DrawToWindow() {
    Prepare();
    // Has to follow Prepare, which leaves targets of its own bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, ScreenPixels().x, ScreenPixels().y);
    Compose();
}

Picture FramePainter::Capture() {
    Prepare();
    glm::ivec2 size = ScreenPixels();
    _captured.Begin({.size = size, .depth = false});
    Compose();

    // Four bytes a pixel fit GL's default row alignment, so the rows have no gaps. They arrive
    // from the bottom up.
    Picture picture{size.x, size.y, std::vector<std::uint8_t>(std::size_t(size.x) * size.y * 4)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    return picture;
}

void FramePainter::WarmUp() {
    _worldPass.PrepareShadows({}, false);
    // One pixel is enough to draw into, but the sample count is the one the world is drawn with.
    const Target::Format format{.size = glm::ivec2(1), .samples = Quality::Current().samples};
    Target scratch;
    scratch.Begin(format);
    Rehearsals draws = WorldPass::CommonDraws();
    // With its shader cache filled the driver is quicker alone: what side threads took, this context would take from
    // the cache once more.
    std::optional<SideRehearsals> sideThreads;
    _worldPass.WarmUp(draws, [&] {
        draws.TakeAll();
        if (_device.IsSoftware())
            sideThreads.emplace(draws, format, Quality::Current().shadowMapSize);
    });
}

void FramePainter::Prepare() {
    _device.BeginFrame();
    std::vector<Camera*> cameras = ScreenCameras();
    const Camera* viewer = cameras.empty() ? nullptr : cameras.front();
    if (viewer)
        _worldPass.PrepareShadows(viewer->CurrentView(), viewer->renderShadows);

    for (Camera* camera : Scene::FindAll<Camera>())
        if (camera->targetTexture && (camera->Enabled() || camera->MissedFrame()))
            DrawTexture(*camera, viewer);
    if (viewer)
        DrawWorld(cameras);

    _overlay.Clear();
    Graphics::DrawingOverlay(_overlay);
    DrawNewIcons();
}

void FramePainter::DrawTexture(Camera& camera, const Camera* viewer) {
    std::optional<View> view = camera.CurrentView();
    // A mirror shows what the viewer would see in it, so without a viewer it is skipped and keeps
    // its missed-frame mark.
    if (const Mirror* mirror = camera.Owner().Get<Mirror>())
        view = viewer ? mirror->Reflect(viewer->CurrentView(), camera.farClip, camera.PixelSize()) : std::nullopt;
    if (!view)
        return;
    // With a viewer, Prepare has already made the shadows, and all cameras share them.
    if (!viewer)
        _worldPass.PrepareShadows(*view, camera.renderShadows);

    _device.TargetOf(camera.targetTexture).Begin({.size = camera.PixelSize()});
    _worldPass.Draw(camera, *view);
    camera.SetMissedFrame({});
}

void FramePainter::DrawWorld(const std::vector<Camera*>& cameras) {
    Target::Format format = WorldFormat();
    _world.Begin(format);
    // The view is resized because the world's target may have fewer or more pixels than the
    // screen.
    for (const Camera* camera : cameras)
        _worldPass.Draw(*camera, camera->CurrentView().Resized(format.size));
    _world.End();
    _compositor.Prepare(_world, EffectsOf(cameras));
}

void FramePainter::DrawNewIcons() {
    for (const DrawList::Batch& batch : _overlay.Batches()) {
        const std::shared_ptr<Texture>& texture = batch.style.texture;
        const Portrait* portrait = Portrait::Of(texture);
        // An icon is drawn once. If several batches show the same one, the first gives it a
        // picture and the others pass by.
        if (!portrait || _device.TargetOf(texture).HasPicture())
            continue;
        Target& target = _device.TargetOf(texture);
        target.Begin({.size = portrait->view.PixelSize(), .samples = IconSamples});
        _worldPass.DrawPortrait(*portrait);
        target.Freeze();
    }
}

void FramePainter::Compose() {
    if (_world.HasPicture())
        _compositor.Draw(_world);
    else
        _device.Clear(GL_COLOR_BUFFER_BIT, BeforeAnyPicture);
    // Drawn last and at the screen's own size, so the overlay stays sharp and free of image
    // effects whatever the world's resolution.
    _lists.DrawOnScreen(_overlay, ScreenPixels());
}

}  // namespace engine::gl
