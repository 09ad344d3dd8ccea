/*
 * Makes a small blurred picture of the world's bright parts and then blends it with the world in
 * one finishing draw. Preparing binds targets of its own, so the destination framebuffer has to be
 * bound between that step and the final draw.
 */
#include "engine/render/gl/Compositor.h"

#include "engine/render/Quality.h"

namespace engine::gl {
namespace {

constexpr DrawState Overwrite{.depthTest = false, .depthWrite = false, .cull = false};
constexpr float GlowHeight = 120;  ///< pixels

}  // namespace

void Compositor::Prepare(const Target& world, const PostProcessVolume* effects) {
    _effects.reset();
    if (!effects)
        return;
    _effects = Vec4(effects->bloom, effects->vignette, effects->saturation, effects->contrast);

    // A picture of 1920 by 1080 gives a shrink of 9 and a glow of 213 by 120, so the glow spreads
    // equally far at every resolution.
    float shrink = world.Size().y / GlowHeight;
    glm::ivec2 size = glm::max(world.Size() / shrink, 1.f);
    Spread(world, _scratch, size, shrink / 4, effects->bloomThreshold);
    // The passes swap the two targets, because none may read the one it draws into; the last must
    // end in _glow, which Draw binds.
    Spread(_scratch, _glow, size, 0.5f);
    Spread(_glow, _scratch, size, 1.5f);
    Spread(_scratch, _glow, size, 2.5f);
}

void Compositor::Spread(const Target& from, Target& to, glm::ivec2 size, float texels, std::optional<float> threshold) {
    to.Begin({.size = size, .depth = false});
    Program& program = _device.Use({.vertex = "screen.vert", .fragment = "bloom.frag", .bright = bool(threshold)});
    program.Set("spread", texels / from.Size());
    program.Set("threshold", threshold.value_or(0));
    BindTexture(Unit::BaseMap, from.ColorTexture());
    _device.SetState(Overwrite);
    _device.DrawWholePicture();
}

void Compositor::Draw(const Target& world) {
    Program& program = _device.Use({.vertex = "screen.vert",
                                    .fragment = "finish.frag",
                                    .smoothEdges = Quality::Current().smoothEdges,
                                    .effects = _effects.has_value()});
    program.Set("effects", _effects.value_or(Vec4()));
    BindTexture(Unit::BaseMap, world.ColorTexture());
    BindTexture(Unit::Glow, _glow.ColorTexture());
    _device.SetState(Overwrite);
    _device.DrawWholePicture();
}

}  // namespace engine::gl
