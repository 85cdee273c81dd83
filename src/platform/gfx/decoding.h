#pragma once

// What the decoders of each format share: the bound on a picture's sides, reading a source, and
// folding the rows of a picture into a smaller one as they come. Each format's own quirks stay in
// its file (png_decoder.cpp, jpeg_decoder.cpp).

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/gfx/image.h"

namespace lumora::decoding {

/// No card or page shows more than this on any side, so a file that claims more is refused.
constexpr std::uint32_t kLongestSide = 4096;
/// How much of a source is read at once.
constexpr std::size_t kReadBytes = 64U << 10U;
/// The most bytes that any picture is read through, notes and tables included: an accepted
/// picture at 16 bits a channel, stored without compression, is about 130 MB, and a camera's notes
/// and a JPEG's tables a few more. What goes past it is no picture to be shown.
constexpr std::uint64_t kMostBytesOfAPicture =
    std::uint64_t{kLongestSide} * kLongestSide * 8 * 65 / 64 + (16U << 20U);

bool plausible(std::uint32_t width, std::uint32_t height);

/// The source that every decoder reads through. Before each read it asks whether the picture is
/// still wanted, and it reads nothing once the bytes passed reach `mostBytes`: either ends the
/// decoding as a file cut short would, wherever in the file the decoder is, notes, tables or
/// pixels.
class WatchedSource : public ByteSource {
 public:
  WatchedSource(ByteSource& source, const StillWanted& wanted, std::uint64_t mostBytes)
      : source_(source), wanted_(wanted), mostBytes_(mostBytes) {}
  std::size_t read(char* into, std::size_t size) override;
  bool skip(std::size_t count) override;

  /// The bytes read and passed over so far.
  std::uint64_t passed() const { return passed_; }

 private:
  /// How many of `size` more bytes may be passed: none once the picture is unwanted.
  std::size_t allowed(std::size_t size);

  ByteSource& source_;
  const StillWanted& wanted_;
  std::uint64_t mostBytes_;
  std::uint64_t passed_ = 0;
};

/// Exactly `size` bytes, or false.
bool readWhole(ByteSource& source, unsigned char* into, std::size_t size);
std::uint32_t bigEndian(const unsigned char* bytes, std::size_t length);

/// A colour as it is kept in an `Image`.
Pixel premultiplied(Pixel straight);

/// The width and height that a header claims.
using Claimed = std::pair<std::uint32_t, std::uint32_t>;

/// Whether the first two bytes of a file are those of each format.
bool startsPng(const unsigned char* start);
bool startsJpeg(const unsigned char* start);

/// Each reads the file from its start, the header only, and gives the size if the format's
/// decoder would take the picture.
std::optional<Claimed> pngHeader(ByteSource& source);
std::optional<Claimed> jpegHeader(ByteSource& source);

std::optional<Image> decodePng(ByteSource& source, ShownSize shown, const StillWanted& wanted);
std::optional<Image> decodeJpeg(ByteSource& source, ShownSize shown, const StillWanted& wanted);

/// Folds the pixels of a picture into the mean of each block that one pixel of a smaller picture
/// covers. Rows may come in any order, as an interlaced PNG sends them; when they come in order,
/// only the sums of one row of the smaller picture are held.
class Folding {
 public:
  Folding(int width, int height, int targetWidth, int targetHeight, bool inOrder);

  /// `count` pixels of row `y`, straight RGBA, at the columns `first`, `first + step`, ...
  void add(int y, const unsigned char* rgba, int first, int step, int count);
  /// A whole row of pixels that are premultiplied already.
  void add(int y, const Pixel* pixels);

  Image take();

 private:
  /// One pixel of the smaller picture may cover the whole of the larger, every channel at 255.
  struct Sum {
    std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;

    void operator+=(Pixel pixel) {
      red += pixel.red;
      green += pixel.green;
      blue += pixel.blue;
      alpha += pixel.alpha;
    }
  };

  static_assert(std::uint64_t{kLongestSide} * kLongestSide * 255 <=
                    std::numeric_limits<std::uint32_t>::max(),
                "the sums of a pixel that covers a whole picture of the longest sides overflow");

  Sum* sumsOf(int row);
  int rowOf(int y) const;
  void flush(int row);

  int height_;
  Image image_;
  bool inOrder_;
  std::vector<int> columns_;
  /// How many pixels fall into each column and each row of the smaller picture.
  std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>> counts_;
  std::vector<Sum> sums_;
  int pending_ = -1;
};

}  // namespace lumora::decoding
