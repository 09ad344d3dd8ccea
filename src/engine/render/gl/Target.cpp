/*
 * Draws go straight into a texture or, with several samples, into a renderbuffer that End resolves
 * into that texture. Begin remakes the storage when the format changes, and a multisampled picture
 * reaches the texture only through End.
 */
#include "engine/render/gl/Target.h"

namespace engine::gl {

void Target::Begin(const Format& format) {
    // An unused target has size 0, so its first Begin allocates too. The old handles go first, as
    // glTexStorage2D fixes a texture's size for good.
    if (format != _format) {
        *this = Target();
        _format = format;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, IsMultisampled() ? _multisampled : _plain);
    glViewport(0, 0, format.size.x, format.size.y);
}

void Target::End() {
    if (!IsMultisampled())
        return;
    glm::ivec2 size = _format.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _plain);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::Freeze() {
    // Comes before the handles are dropped, since it needs both framebuffers.
    End();
    _multisampled = {};
    _plain = {};
    _colorSamples = {};
    _depth = {};
}

void Target::Allocate() {
    BindTexture(Unit::Scratch, _color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _format.size.x, _format.size.y);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);

    if (IsMultisampled()) {
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
        AttachBuffer(_colorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Goes to the framebuffer bound last: the multisampled one if used, else the plain one.
    if (_format.depth)
        AttachBuffer(_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void Target::AttachBuffer(GLuint buffer, GLenum storage, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, IsMultisampled() ? _format.samples : 0, storage, _format.size.x,
                                     _format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace engine::gl
