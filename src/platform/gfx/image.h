#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumora {

struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, top row first, with the colours already multiplied by alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Image() = default;
  Image(int width, int height)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// The pixels that a picture covers on the screen.
struct ShownSize {
  int width = 0;
  int height = 0;
  /// Whether the picture keeps its shape inside them, rather than being stretched over them.
  bool keepsShape = false;

  bool operator==(const ShownSize&) const = default;
};

/// The width and height that the header of a PNG or JPEG gives, if it is a size that decoding
/// would not refuse. Nothing is decoded, so this is quick whatever the picture's size.
std::optional<std::pair<int, int>> claimedSize(std::string_view bytes);

/// Decodes a PNG or JPEG. The bytes may come from anywhere: a picture that claims an absurd size
/// is refused before any memory is set aside for it.
std::optional<Image> decodeImage(std::string_view bytes);
/// The same, scaled down at once to what it is shown at, so that it costs no more than that.
std::optional<Image> decodeImage(std::string_view bytes, ShownSize shown);

/// The PNG file of an image; empty on failure.
std::string encodePng(const Image& image);

}  // namespace lumora
