#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/gfx/image.h"

namespace lumora {

/// A picture for drawing. Its pixels move to GL when it is first drawn, so that screens can be
/// built, laid out and played without a GL context.
class Texture {
 public:
  explicit Texture(Image image);
  /// Holds nothing in particular until written or drawn into.
  Texture(int width, int height);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  /// The part that is not fully transparent, in points from the bottom left.
  const Rect& inkBounds() const { return inkBounds_; }

  /// Replaces the pixels from (x, y), counted from the top left.
  void write(int x, int y, Image patch);

  /// Changes with every change of the pixels, and no two textures ever share one, so that a
  /// picture can be known to be the same as before without keeping it.
  std::uint64_t version() const { return version_; }
  /// Says that GL has drawn into it, which `write` does not see.
  void noteDrawnInto();

  /// Makes it the texture that GL samples, and returns its GL name.
  unsigned bind(bool repeating);

 private:
  struct Patch {
    int x;
    int y;
    Image image;
  };

  int width_;
  int height_;
  Rect inkBounds_;
  std::vector<Patch> pending_;
  std::uint64_t version_;
  unsigned name_ = 0;
  bool repeating_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace lumora
