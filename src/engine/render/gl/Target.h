#pragma once

#include "engine/math/Vector.h"
#include "engine/render/gl/Handle.h"

namespace engine::gl {

/// A picture to draw into, which can then be read as a texture.
class Target {
public:
    struct Format {
        glm::ivec2 size{1};
        bool depth = true;  ///< and stencil
        int samples = 1;

        bool operator==(const Format&) const = default;
    };

    /// Makes it the one that is drawn into. A change of format loses the picture.
    void Begin(const Format& format);
    /// Brings the texture up to date with what was drawn.
    void End();
    /// Ends it for good: only the texture is kept.
    void Freeze();

    bool HasPicture() const { return _format.size.x > 0; }
    Vec2 Size() const { return _format.size; }
    GLuint ColorTexture() const { return _color; }

private:
    void Allocate();
    void AttachBuffer(GLuint buffer, GLenum storage, GLenum attachment) const;
    bool IsMultisampled() const { return _format.samples > 1; }

    Format _format{.size = glm::ivec2(0)};
    TextureHandle _color;
    RenderbufferHandle _depth;
    RenderbufferHandle _colorSamples;
    FramebufferHandle _plain;
    FramebufferHandle _multisampled;
};

}  // namespace engine::gl
