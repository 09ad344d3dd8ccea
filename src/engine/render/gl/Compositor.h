#pragma once

#include "engine/render/PostProcessVolume.h"
#include "engine/render/gl/Device.h"

namespace engine::gl {

/// Lays the world's picture on the screen, with the image effects if there are any.
class Compositor {
public:
    explicit Compositor(Device& device) : _device(device) {}

    /// Works out the glow, in targets of its own. Call it for each new picture.
    void Prepare(const Target& world, const PostProcessVolume* effects);
    /// Into the framebuffer that is bound.
    void Draw(const Target& world);

private:
    void Spread(const Target& from, Target& to, glm::ivec2 size, float texels, std::optional<float> threshold = {});

    Device& _device;
    Target _glow;
    Target _scratch;
    std::optional<Vec4> _effects;  ///< as shaders/finish.frag takes them
};

}  // namespace engine::gl
