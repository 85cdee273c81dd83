/*
 * Queues decoded pixels in memory and uploads them once the texture is bound. Building from an
 * image and writing only add patches, so neither touches GL; bind creates the GL texture on its
 * first call, then sends what is queued. Versions come from one counter shared by all textures.
 */
#include "platform/gfx/texture.h"

#include <GLES2/gl2.h>

#include <atomic>
#include <bit>

namespace lumora {
namespace {

// Rows count from the top, the result from the bottom: in an image 10 high with ink in rows 2 to
// 4, firstRow is 2 and endRow 5, giving 5 to 8.
Rect findInk(const Image& image) {
  int left = image.width;
  int right = 0;
  int firstRow = image.height;
  int endRow = 0;
  for (int y = 0; y < image.height; ++y) {
    int from = 0;
    int to = image.width;
    while (from < to && image.at(from, y).alpha == 0) ++from;
    while (from < to && image.at(to - 1, y).alpha == 0) --to;
    // In a blank row both have reached the width, which would stretch right to the full width.
    if (from == to) continue;
    left = std::min(left, from);
    right = std::max(right, to);
    firstRow = std::min(firstRow, y);
    endRow = y + 1;
  }
  if (endRow == 0) return {};
  return Rect::between({static_cast<float>(left), static_cast<float>(image.height - endRow)},
                       {static_cast<float>(right), static_cast<float>(image.height - firstRow)});
}

std::uint64_t newVersion() {
  // Pictures are decoded on other threads too.
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

void setWrap(GLint mode) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

}  // namespace

Texture::Texture(int width, int height)
    : width_(width), height_(height), inkBounds_{{}, size()}, version_(newVersion()) {}

Texture::Texture(Image image) : Texture(image.width, image.height) {
  // One point more keeps the soft edge that filtering gives.
  inkBounds_ = findInk(image).grown(1).intersection(inkBounds_);
  write(0, 0, std::move(image));
}

Texture::~Texture() {
  // A texture never bound has no GL name, so it can go without a context.
  if (name_ != 0) glDeleteTextures(1, &name_);
}

void Texture::write(int x, int y, Image patch) {
  pending_.push_back({x, y, std::move(patch)});
  version_ = newVersion();
}

void Texture::noteDrawnInto() {
  version_ = newVersion();
}

unsigned Texture::bind(bool repeating) {
  if (name_ == 0) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    setWrap(GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  } else {
    glBindTexture(GL_TEXTURE_2D, name_);
  }

  // Patches go up in the order written, so that the latest wins where they overlap.
  for (const auto& [x, y, image] : pending_) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
  }
  pending_.clear();

  // OpenGL ES 2 draws a repeating texture black unless its sides are powers of two.
  repeating = repeating && std::has_single_bit(static_cast<unsigned>(width_)) &&
              std::has_single_bit(static_cast<unsigned>(height_));
  // Mirrors the wrap mode that GL holds for this texture, which starts clamped.
  if (repeating != repeating_) setWrap(repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  repeating_ = repeating;
  return name_;
}

}  // namespace lumora
