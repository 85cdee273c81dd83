// Decoding pictures from outside straight to the size they are shown at. Whatever a file claims,
// what is held in memory at any moment is the smaller picture, a few rows of the larger one and
// the decoders' own tables, with a JPEG of several scans also its coefficients, which are bounded.
// This holds what the formats share: the byte sources, the folding, and the choice of decoder.

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "platform/gfx/decoding.h"

namespace lumora {
namespace decoding {

// A side of zero is refused because the folding divides by the sides.
bool plausible(std::uint32_t width, std::uint32_t height) {
  return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide;
}

// The bytes 0, 0, 1, 2 give 1 * 256 + 2 = 258. Four bytes fill the value; with more, the first
// would be shifted out.
std::uint32_t bigEndian(const unsigned char* bytes, std::size_t length) {
  std::uint32_t value = 0;
  for (std::size_t at = 0; at < length; ++at) value = value << 8 | bytes[at];
  return value;
}

// A source may give less than was asked for, so this reads on until `size` is reached. Zero bytes
// means the end; `into` may then be partly filled, and what was read is gone from the source.
bool readWhole(ByteSource& source, unsigned char* into, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const std::size_t more = source.read(reinterpret_cast<char*>(into) + got, size - got);
    if (more == 0) return false;
    got += more;
  }
  return true;
}

// Zero when the picture is no longer wanted or its allowance is used up. `read` passes that on as
// the end of the source, so a decoder stops as it would for a file cut short.
std::size_t WatchedSource::allowed(std::size_t size) {
  if (wanted_ && !wanted_()) return 0;
  return static_cast<std::size_t>(std::min<std::uint64_t>(size, mostBytes_ - passed_));
}

std::size_t WatchedSource::read(char* into, std::size_t size) {
  const std::size_t allowed = this->allowed(size);
  if (allowed == 0) return 0;
  const std::size_t got = source_.read(into, allowed);
  passed_ += got;
  return got;
}

bool WatchedSource::skip(std::size_t count) {
  if (count == 0) return true;
  // All or nothing: with 100 bytes of allowance left, skipping 150 fails without moving the
  // source.
  if (allowed(count) < count) return false;
  passed_ += count;
  return source_.skip(count);
}

// Weighting colour by alpha before averaging keeps the hidden colour of transparent pixels out of
// the mean. Adding 127 rounds to the nearest: 200 at alpha 127 is 99.6 and becomes 100.
Pixel premultiplied(Pixel straight) {
  if (straight.alpha == 255) return straight;
  const auto scale = [&](std::uint8_t channel) {
    return static_cast<std::uint8_t>((channel * straight.alpha + 127) / 255);
  };
  return {scale(straight.red), scale(straight.green), scale(straight.blue), straight.alpha};
}

Folding::Folding(int width, int height, int targetWidth, int targetHeight, bool inOrder)
    : height_(height), image_(targetWidth, targetHeight), inOrder_(inOrder) {
  columns_.resize(width);
  std::vector<std::uint32_t> columnCounts(targetWidth);
  for (int x = 0; x < width; ++x) {
    // Five columns shrunk to two map to 0, 0, 0, 1, 1, so the counts are 3 and 2. The product is
    // taken in 64 bits so that it cannot overflow.
    columns_[x] = static_cast<int>(static_cast<std::int64_t>(x) * targetWidth / width);
    ++columnCounts[columns_[x]];
  }
  std::vector<std::uint32_t> rowCounts(targetHeight);
  for (int y = 0; y < height; ++y) ++rowCounts[rowOf(y)];
  counts_ = {std::move(columnCounts), std::move(rowCounts)};
  // In order, one row of sums is reused for each row of the result. Otherwise every row stays open
  // until `take`, as its pixels may come in several passes.
  sums_.resize(static_cast<std::size_t>(targetWidth) * (inOrder ? 1 : targetHeight));
}

// Takes part of a row: `first` 4, `step` 8 and `count` 3 put the pixels at columns 4, 12 and 20.
void Folding::add(int y, const unsigned char* rgba, int first, int step, int count) {
  Sum* sums = sumsOf(rowOf(y));
  for (int at = 0, x = first; at < count; ++at, x += step, rgba += 4) {
    sums[columns_[x]] += premultiplied({rgba[0], rgba[1], rgba[2], rgba[3]});
  }
}

// Takes a whole row, and adds its pixels as they are, without premultiplying.
void Folding::add(int y, const Pixel* pixels) {
  Sum* sums = sumsOf(rowOf(y));
  for (std::size_t x = 0; x < columns_.size(); ++x) sums[columns_[x]] += pixels[x];
}

// In order, only the last row begun is still unwritten. The image is moved out, so this can be
// called once.
Image Folding::take() {
  if (inOrder_) {
    if (pending_ >= 0) flush(pending_);
  } else {
    for (int row = 0; row < image_.height; ++row) flush(row);
  }
  return std::move(image_);
}

/// Where the pixels of `row` of the smaller picture are summed. In order, a row that begins ends
/// the one before it.
Folding::Sum* Folding::sumsOf(int row) {
  if (!inOrder_) return &sums_[static_cast<std::size_t>(row) * image_.width];
  // Rows must not go back when in order: a row already flushed would be begun anew and
  // overwritten.
  if (row != pending_) {
    if (pending_ >= 0) flush(pending_);
    pending_ = row;
  }
  return sums_.data();
}

int Folding::rowOf(int y) const {
  return static_cast<int>(static_cast<std::int64_t>(y) * image_.height / height_);
}

void Folding::flush(int row) {
  Sum* sums = &sums_[inOrder_ ? 0 : static_cast<std::size_t>(row) * image_.width];
  for (int x = 0; x < image_.width; ++x) {
    // Each pixel of the result gathers a full block of columns by rows, so the product is its
    // count. When a side grows, some blocks are empty, and 1 avoids dividing by zero.
    const std::uint32_t count = std::max(counts_.first[x] * counts_.second[row], 1U);
    const auto mean = [&](std::uint32_t total) {
      // Half the count is added to round to the nearest: a total of 7 over 4 pixels gives 9 / 4 =
      // 2. 64 bits keep that addition from wrapping.
      return static_cast<std::uint8_t>((static_cast<std::uint64_t>(total) + count / 2) / count);
    };
    image_.at(x, row) = {mean(sums[x].red), mean(sums[x].green), mean(sums[x].blue),
                         mean(sums[x].alpha)};
    // In order, the next row is summed in the same place and must start from zero.
    sums[x] = {};
  }
}

}  // namespace decoding

namespace {

using namespace decoding;

/// A source again from its start, once its first bytes have been read to tell its kind.
class Replayed : public ByteSource {
 public:
  Replayed(std::string_view start, ByteSource& rest) : start_(start), rest_(rest) {}
  std::size_t read(char* into, std::size_t size) override {
    // The first bytes are handed out alone, even if more is asked for; the next read goes on with
    // the rest.
    if (start_.empty()) return rest_.read(into, size);
    const std::size_t count = std::min(size, start_.size());
    std::copy_n(start_.data(), count, into);
    start_.remove_prefix(count);
    return count;
  }
  bool skip(std::size_t count) override {
    const std::size_t passed = std::min(count, start_.size());
    start_.remove_prefix(passed);
    return rest_.skip(count - passed);
  }

 private:
  std::string_view start_;
  ByteSource& rest_;
};

/// Two bytes tell the kind; the format's reader then reads them again.
template <typename Png, typename Jpeg>
auto byKind(ByteSource& source, Png png, Jpeg jpeg) -> decltype(png(source)) {
  std::array<unsigned char, 2> start{};
  if (!readWhole(source, start.data(), start.size())) return std::nullopt;
  Replayed whole(std::string_view(reinterpret_cast<const char*>(start.data()), start.size()),
                 source);
  if (startsPng(start.data())) return png(whole);
  if (startsJpeg(start.data())) return jpeg(whole);
  return std::nullopt;
}

}  // namespace

// For sources with no quicker way: reads and throws away, up to 4096 bytes at a time. False if the
// end comes first.
bool ByteSource::skip(std::size_t count) {
  std::array<char, 4096> discarded{};
  while (count > 0) {
    const std::size_t got = read(discarded.data(), std::min(count, discarded.size()));
    if (got == 0) return false;
    count -= got;
  }
  return true;
}

std::size_t MemorySource::read(char* into, std::size_t size) {
  const std::size_t count = std::min(size, bytes_.size());
  std::copy_n(bytes_.data(), count, into);
  bytes_.remove_prefix(count);
  return count;
}

bool MemorySource::skip(std::size_t count) {
  if (count > bytes_.size()) return false;
  bytes_.remove_prefix(count);
  return true;
}

// A file that does not open leaves a null handle, which then reads as empty and refuses to skip.
FileSource::FileSource(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {}

FileSource::~FileSource() {
  if (file_ != nullptr) std::fclose(file_);
}

std::size_t FileSource::read(char* into, std::size_t size) {
  return file_ == nullptr ? 0 : std::fread(into, 1, size, file_);
}

bool FileSource::skip(std::size_t count) {
  if (file_ == nullptr) return false;
  // Seeking passes the end without complaint, so the next read tells.
  return std::fseek(file_, static_cast<long>(count), SEEK_CUR) == 0;
}

// Reads on from where the source stands and does not rewind it, so decoding afterwards needs a
// source at its start.
std::optional<std::pair<int, int>> claimedSize(ByteSource& source) {
  const auto claimed = byKind(source, pngHeader, jpegHeader);
  if (!claimed) return std::nullopt;
  return std::pair(static_cast<int>(claimed->first), static_cast<int>(claimed->second));
}

std::optional<std::pair<int, int>> claimedSize(std::string_view bytes) {
  MemorySource source(bytes);
  return claimedSize(source);
}

std::optional<Image> decodeImage(ByteSource& source, ShownSize shown, const StillWanted& wanted) {
  // `wanted` is asked here at each read, and is also handed to the decoder itself.
  WatchedSource watched(source, wanted, kMostBytesOfAPicture);
  return byKind(
      watched, [&](ByteSource& whole) { return decodePng(whole, shown, wanted); },
      [&](ByteSource& whole) { return decodeJpeg(whole, shown, wanted); });
}

std::optional<Image> decodeImage(std::string_view bytes, ShownSize shown,
                                 const StillWanted& wanted) {
  MemorySource source(bytes);
  return decodeImage(source, shown, wanted);
}

std::pair<int, int> shrunkTo(int width, int height, ShownSize shown) {
  // Never larger than the picture's own side and never below 1, even if 0 is asked for. `own` must
  // be at least 1.
  const auto side = [](int own, int wanted) { return std::clamp(wanted, 1, own); };
  if (!shown.keepsShape) return {side(width, shown.width), side(height, shown.height)};
  // 4000 by 3000 shown in 800 by 800 scales by min(1, 0.2, 0.267) = 0.2, giving 800 by 600. For
  // 3000 by 2 in 100 by 100 the height rounds to 0, and the clamp makes it 1.
  const double scale = std::min(
      {1.0, static_cast<double>(shown.width) / width, static_cast<double>(shown.height) / height});
  return {side(width, static_cast<int>(std::lround(width * scale))),
          side(height, static_cast<int>(std::lround(height * scale)))};
}

Image averaged(const Image& image, int width, int height) {
  // The rows below come from top to bottom, so a single row of sums is enough.
  Folding folding(image.width, image.height, width, height, true);
  for (int y = 0; y < image.height; ++y)
    folding.add(y, &image.pixels[static_cast<std::size_t>(y) * image.width]);
  return folding.take();
}

}  // namespace lumora
