#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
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

/// The bytes of a picture, read a piece at a time, so that a large file is never held whole.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  /// Up to `size` bytes into `into`; how many came, 0 at the end or on failure.
  virtual std::size_t read(char* into, std::size_t size) = 0;
  /// Passes over `count` bytes; false if there were not so many.
  virtual bool skip(std::size_t count);
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::size_t read(char* into, std::size_t size) override;
  bool skip(std::size_t count) override;

 private:
  std::string_view bytes_;
};

/// A file opened for reading; reads nothing if it cannot be opened.
class FileSource : public ByteSource {
 public:
  explicit FileSource(const std::string& path);
  ~FileSource() override;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  std::size_t read(char* into, std::size_t size) override;
  bool skip(std::size_t count) override;

 private:
  std::FILE* file_;
};

/// The width and height that the header of a PNG or JPEG gives, if it is a size that decoding
/// would not refuse. Only the header is read, and of a JPEG only the heads of the segments before
/// its frame, so this is quick whatever the file holds.
std::optional<std::pair<int, int>> claimedSize(ByteSource& source);
std::optional<std::pair<int, int>> claimedSize(std::string_view bytes);

/// Decodes a shipped PNG or JPEG whole. A picture that claims an absurd size is refused before any
/// memory is set aside for it.
std::optional<Image> decodeImage(std::string_view bytes);
/// Asked before each read of a picture's bytes and at each scan and row of its decoding, on the
/// thread that decodes: false once nobody wants the picture any more, which ends the decoding with
/// nothing.
using StillWanted = std::function<bool()>;

/// Decodes a PNG or JPEG from anywhere straight to what it is shown at, as its bytes are read: a
/// JPEG is scaled while it is decoded, and each row of a PNG is folded into the smaller picture,
/// so the picture at its own size never exists in memory, and a PNG's notes are passed over
/// without being inflated. The work is bounded too: no picture is read past the most bytes that
/// any accepted one needs, and a JPEG whose decoding would cost more than three times an honest
/// photo of its size is refused once it reaches that bound, which only its decoding can find, as
/// the header does not read the scans.
std::optional<Image> decodeImage(ByteSource& source, ShownSize shown,
                                 const StillWanted& wanted = {});
std::optional<Image> decodeImage(std::string_view bytes, ShownSize shown,
                                 const StillWanted& wanted = {});

/// The pixels of a picture of `width` x `height` once it is scaled down, or kept, to `shown`.
std::pair<int, int> shrunkTo(int width, int height, ShownSize shown);

/// Each pixel of the result is the mean of the pixels of `image` that it covers, as each pixel of
/// what `decodeImage` gives for `shown` is.
Image averaged(const Image& image, int width, int height);

/// The PNG file of an image; empty on failure.
std::string encodePng(const Image& image);

}  // namespace lumora
