/*
 * Owns the painter that draws the scene, and ties it to the loop's draw stage. Start makes the
 * painter and picks a quality to suit the driver; after that the hooked step draws into the window
 * and then tells the cameras. The hook outlives Stop, so the step checks for a painter each time.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Quality.h"
#include "engine/render/gl/FramePainter.h"
#include "engine/scene/Loop.h"

#include <stb_image_write.h>

#include <malloc.h>

namespace engine {

Color Picture::At(int x, int y) const {
    // Checking the first of the four bytes is enough, as they come in whole pixels. An x beyond
    // the width isn't caught: it reads from a later row.
    std::size_t first = (std::size_t(y) * width + x) * 4;
    return Pixel{rgba.at(first), rgba[first + 1], rgba[first + 2], rgba[first + 3]}.ToColor();
}

void Picture::SavePng(const std::string& path) const {
    // PNG starts with the top row, while these rows start with the bottom one.
    stbi_flip_vertically_on_write(true);
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
        throw std::runtime_error(fmt::format("Could not write the picture {}", path));
}

namespace Graphics {
namespace {

constexpr int SoftwareQuality = 1;

std::unique_ptr<gl::FramePainter> painter;
bool drawsEveryFrame = true;

gl::FramePainter& Painter() {
    if (!painter)
        throw std::logic_error("Drawing has not been started: open a Window first");
    return *painter;
}

/// A software driver takes and frees many megabytes each frame. Giving them back to the system each time would
/// make a frame four times as long.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
}

void DrawStep() {
    bool draws = painter && drawsEveryFrame;
    if (draws)
        Log::Guarded([] { painter->DrawToWindow(); });
    // The cameras hear of the frame even when nothing was drawn, after being told that they missed
    // it. The list holds refs because a handler may destroy a camera whose turn is still to come.
    for (const Ref<Camera>& camera : ToRefs(Camera::Live())) {
        if (!camera)
            continue;
        if (!draws)
            camera->SetMissedFrame(Time::FrameCount());
        Log::Guarded([&] { camera->Rendered(); });
    }
}

}  // namespace

void Start() {
    painter = std::make_unique<gl::FramePainter>();
    // The driver is known only once the painter exists, so the quality is settled after it.
    bool software = painter->GraphicsCard().IsSoftware();
    if (software)
        KeepFreedMemory();
    Quality::SetSoftwareRenderer(software);
    Quality::SetDefaultLevel(software ? SoftwareQuality : Quality::LevelCount - 1);
    drawsEveryFrame = true;
    JoinLoop();
}

void Stop() {
    painter.reset();
}

bool IsStarted() {
    return painter != nullptr;
}

void SetDrawsEveryFrame(bool draws) {
    drawsEveryFrame = draws;
}

void WarmUp() {
    Painter().WarmUp();
}

Picture Capture() {
    return Painter().Capture();
}

void JoinLoop() {
    static bool joined = false;
    // Hooked once, however often this is called; a second hook would draw each frame twice.
    if (!std::exchange(joined, true))
        Loop::Hook(Loop::Stage::Draw, DrawStep);
}

Statistics LastStatistics() {
    return painter ? painter->GraphicsCard().Statistics() : Statistics();
}

}  // namespace Graphics
}  // namespace engine
