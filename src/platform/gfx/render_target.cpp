/*
 * Pairs a texture with a framebuffer that is made on the first bind and kept until destruction,
 * while drawing meant for the texture waits in a list until a renderer plays it.
 */
#include "platform/gfx/render_target.h"

#include <GLES2/gl2.h>

namespace lumora {

RenderTarget::RenderTarget(Size area, float pixelsPerPoint)
    : texture_(static_cast<int>(std::lround(area.width * pixelsPerPoint)),
               static_cast<int>(std::lround(area.height * pixelsPerPoint))) {
  pending_.reset(area, pixelsPerPoint);
  // This clear alone makes the list count as something to draw.
  pending_.clear({});
}

RenderTarget::~RenderTarget() {
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
}

void RenderTarget::bind() {
  const bool isNew = framebuffer_ == 0;
  if (isNew) glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (isNew) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture_.bind(false), 0);
  }
}

}  // namespace lumora
