/*
 * Renders depth into a texture that shaders can then compare against. Begin makes or reuses the
 * texture and its framebuffer and sets up drawing; End undoes the offset and binds the texture for
 * reading. The caller draws in between, and sets its own viewport after End.
 */
#include "engine/render/gl/shadow_map.h"

#include <GLES3/gl3.h>

namespace knockabout::gl {

void ShadowMap::Begin(int size) {
    if (!_texture || size != _size) {
        _size = size;
        GLuint id;
        glGenTextures(1, &id);
        _texture = Name(id, [](unsigned name) { glDeleteTextures(1, &name); });
        glBindTexture(GL_TEXTURE_2D, id);
        // This storage cannot be resized, so a new size needs a new texture.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
        for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
            glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
        }
        for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

        _framebuffer = NewFramebuffer();
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture.Id(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    // Clearing ignores the viewport, so the margin keeps the far depth: at size 1024, drawing
    // covers 1020 by 1020.
    glViewport(Margin, Margin, size - 2 * Margin, size - 2 * Margin);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Pushes slanted faces back, or they would shadow themselves in stripes.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.7f, 8);
}

void ShadowMap::End(int unit) const {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture.Id());
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace knockabout::gl
