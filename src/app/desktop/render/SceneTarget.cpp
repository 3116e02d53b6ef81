/*
 * Keeps a framebuffer with its textures and fits their storage to the size asked for. The
 * constructor only makes the names; bind gives them storage through allocate when the size
 * changes, and falls back to the window's framebuffer when the driver finds the set incomplete.
 */
#include "app/desktop/render/SceneTarget.h"

namespace cs {

namespace {

GLuint newTexture(GLint filter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // These textures have a single level, and OpenGL's default minifying filter expects mipmaps,
    // so the filter must be set for them to be readable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

SceneTarget::SceneTarget(bool withDepth) : withDepth_(withDepth) {
    glGenFramebuffers(1, &framebuffer_);
    colour_ = newTexture(GL_LINEAR);
    if (withDepth_) {
        depth_ = newTexture(GL_NEAREST);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

SceneTarget::~SceneTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &colour_);
    if (withDepth_) {
        glDeleteTextures(1, &depth_);
    }
}

bool SceneTarget::bind(int width, int height) {
    // The stored size starts at 0 by 0, so the first bind with a real size allocates.
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, complete_ ? framebuffer_ : 0);
    glViewport(0, 0, width_, height_);
    return complete_;
}

void SceneTarget::allocate() {
    glBindTexture(GL_TEXTURE_2D, colour_);
    // A null pointer reserves storage without filling it: the contents are undefined until
    // something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    if (withDepth_) {
        glBindTexture(GL_TEXTURE_2D, depth_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width_, height_, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    if (withDepth_) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    }
    // The answer is kept, so binds at an unchanged size need not ask the driver again.
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace cs
