/*
 * Plays recorded lists of triangles through GL, into the window, a target's texture or a picture
 * in memory. All three ways end in `draw`, and each first brings the targets that the list refers
 * to up to date, since their textures are sampled by it. For the window, the last list, its size
 * and the versions of its textures are kept, so that an unchanged picture is not drawn again. Each
 * way binds its own framebuffer before drawing, and `draw` leaves the scissor test off for
 * whatever clears next.
 */
#include "platform/gfx/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

#include "platform/gfx/render_target.h"

namespace lumora {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
  gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
  v_color = a_color;
  v_texCoord = a_texCoord;
})";

constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
  gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
})";

Image whitePixel() {
  Image image(1, 1);
  image.at(0, 0) = inkOf(kWhite, kOpaque);
  return image;
}

/// Calls glViewport or glScissor with the whole pixels nearest to `box`.
void setBox(void (*setter)(GLint, GLint, GLsizei, GLsizei), const Rect& box) {
  // The edges are rounded and not the size, so boxes that share an edge also meet in pixels. From
  // 0.4 to 10.6 gives 0 to 11, 11 wide, where rounding the width of 10.2 would give 10.
  const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
  const GLint left = whole(box.left());
  const GLint bottom = whole(box.bottom());
  setter(left, bottom, std::max(0, whole(box.right()) - left),
         std::max(0, whole(box.top()) - bottom));
}

void clearTo(Pixel color) {
  const auto unit = [](float channel) { return channel / kOpaque; };
  glClearColor(unit(color.red), unit(color.green), unit(color.blue), unit(color.alpha));
  glClear(GL_COLOR_BUFFER_BIT);
}

// With no buffer object bound these are addresses in the list's own memory, which GL reads at
// glDrawArrays. The vertices must therefore stay where they are until the last batch is drawn.
void pointAt(const Vertex& first) {
  constexpr GLsizei kStride = sizeof(Vertex);
  glVertexAttribPointer(Shader::kPosition, 2, GL_FLOAT, GL_FALSE, kStride, &first.position);
  glVertexAttribPointer(Shader::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, &first.color);
  glVertexAttribPointer(Shader::kTextureCoordinate, 2, GL_FLOAT, GL_FALSE, kStride,
                        &first.texturePoint);
  for (const auto attribute : {Shader::kPosition, Shader::kColor, Shader::kTextureCoordinate}) {
    glEnableVertexAttribArray(attribute);
  }
}

// A clear with no batches counts as well, as it changes the texture too.
bool hasStrokesToDraw(RenderTarget* target) {
  return !target->pending().batches().empty() || target->pending().clearColor();
}

std::uint64_t versionOf(const DrawList::Batch& batch) {
  return batch.material.texture != nullptr ? batch.material.texture->version() : 0;
}

}  // namespace

Rect letterbox(Size area, Size window) {
  // In a window of 1280 by 801, an area of 16 to 9 becomes 1280 by 720. The 81 rows left over give
  // a margin of 40.5, floored to 40, so that the picture starts on a whole pixel.
  const Size shown = area * area.scaleToFit(window);
  const Size whole{std::round(shown.width), std::round(shown.height)};
  const Vec2 margin = window.centre() - whole.centre();
  return {{std::floor(margin.x), std::floor(margin.y)}, whole};
}

Renderer::Renderer() : plain_(kVertexSource, kFragmentSource), white_(whitePixel()) {}

bool Renderer::drawToWindow(const DrawList& list, Size window) {
  // Asked before the flush, which empties the pending lists that the answer depends on.
  if (shows(list, window)) return false;
  // Must come before framebuffer 0 is bound, as drawing a target binds the target's own.
  flushTargetsOf(list);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const Rect viewport = letterbox(list.area(), window);
  // The scissor test is off here, so this reaches the whole window, bars included.
  if (viewport.size != window) clearTo(inkOf(kBlack, kOpaque));
  draw(list, viewport, Rows::bottomFirst);
  remember(list, window);
  return true;
}

bool Renderer::shows(const DrawList& list, Size window) const {
  if (!shown_ || shown_->window != window || !list.sameCommandsAs(shown_->list)) return false;
  // Strokes still pending will change a texture that the list shows, though its version does not
  // tell yet.
  if (std::ranges::any_of(list.targets(), hasStrokesToDraw)) return false;
  // The same textures, so the versions can be compared in the order of the batches.
  const auto& batches = list.batches();
  for (std::size_t batch = 0; batch < batches.size(); ++batch) {
    if (versionOf(batches[batch]) != shown_->versions[batch]) return false;
  }
  return true;
}

void Renderer::remember(const DrawList& list, Size window) {
  // An existing record is assigned to rather than replaced, which lets its vectors reuse their
  // memory.
  Shown& shown = shown_ ? *shown_ : shown_.emplace();
  shown.list = list;
  shown.window = window;
  shown.versions.clear();
  for (const DrawList::Batch& batch : list.batches()) shown.versions.push_back(versionOf(batch));
}

void Renderer::readWindow(Size window, Image& image) {
  const auto width = static_cast<int>(window.width);
  const auto height = static_cast<int>(window.height);
  if (image.width != width || image.height != height) image = Image(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

Image Renderer::drawToImage(const DrawList& list) {
  flushTargetsOf(list);
  RenderTarget target(list.area(), list.pixelsPerPoint());
  drawInto(target, list);
  Image image(target.texture().width(), target.texture().height());
  // Reads from the temporary target, whose framebuffer `drawInto` has left bound. It was drawn top
  // row first, so the image needs no turning.
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

void Renderer::flushTargetsOf(const DrawList& list) {
  for (RenderTarget* target : list.targets()) {
    DrawList& pending = target->pending();
    if (!hasStrokesToDraw(target)) continue;
    drawInto(*target, pending);
    // Emptied at the same area and scale, so that the next flush adds only newer strokes.
    pending.reset(pending.area(), pending.pixelsPerPoint());
  }
}

void Renderer::drawInto(RenderTarget& target, const DrawList& list) {
  target.bind();
  target.texture().noteDrawnInto();
  // Upside down for GL, so that the result is stored like every other picture.
  draw(list, {{}, target.texture().size()}, Rows::topFirst);
}

void Renderer::draw(const DrawList& list, const Rect& viewport, Rows rows) {
  const Size area = list.area();
  const bool flipped = rows == Rows::topFirst;
  const glm::mat4 projection =
      glm::ortho(0.0F, area.width, flipped ? area.height : 0, flipped ? 0 : area.height);
  // Does for clip boxes what the projection and viewport do for vertices, as glScissor takes
  // pixels; the two must agree. For an area 100 high in a viewport from 40 to 240, y = 25 lands at
  // 40 + 50 = 90, or flipped at 240 - 50 = 190.
  const Transform toPixels{{viewport.size.width / area.width, 0},
                           {0, (flipped ? -1.0F : 1.0F) * viewport.size.height / area.height},
                           {viewport.left(), flipped ? viewport.top() : viewport.bottom()}};

  setBox(glViewport, viewport);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  if (list.clearColor()) {
    // glClear heeds the scissor box but not the viewport, so without this it would be cut to an
    // older box.
    setBox(glScissor, viewport);
    clearTo(*list.clearColor());
  }
  // One setting serves all batches, even across shaders, because every program is linked with the
  // same attribute slots.
  if (!list.vertices().empty()) pointAt(list.vertices().front());

  const DrawList::Batch* previous = nullptr;
  for (const DrawList::Batch& batch : list.batches()) {
    const Material& material = batch.material;
    // A program keeps its matrix while it stays in use, so both are set only when the shader
    // changes. One that cannot be used gives way to the plain one.
    if (previous == nullptr || previous->material.shader != material.shader) {
      const float* matrix = &projection[0][0];
      if (material.shader == nullptr || !material.shader->use(matrix)) plain_.use(matrix);
    }
    setBox(glScissor, toPixels(batch.clip));
    // Colours are premultiplied, hence GL_ONE for the source. Erasing adds nothing and only scales
    // down what is there: alpha 1 leaves nothing, alpha 0.25 leaves three quarters.
    glBlendFunc(material.blend == Blend::erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    (material.texture != nullptr ? *material.texture : white_).bind(material.repeating);
    glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    previous = &batch;
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace lumora
