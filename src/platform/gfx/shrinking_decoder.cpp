// Decoding pictures from outside straight to the size they are shown at. Whatever a file claims,
// what is held in memory at any moment is the smaller picture, a few rows of the larger one and
// the decoders' own tables, with a JPEG of several scans also its coefficients, which are bounded.

// libjpeg's header expects these to be there already.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <optional>
#include <span>
#include <vector>

#include "platform/gfx/image.h"

namespace lumora {
namespace {

/// No card or page shows more than this on any side, so a file that claims more is refused.
constexpr std::uint32_t kLongestSide = 4096;
/// What a JPEG's decoder may set aside for itself beyond the rows it hands out, which is about
/// what decoding one picture may add to the app's peak.
constexpr long kJpegWorkingBytes = 24L << 20;
/// A JPEG that comes in several scans, as a progressive one does, is decoded with the coefficients
/// of all its blocks at hand, 128 bytes a block whatever size it is shown at. One whose blocks
/// would take more than this is refused, as one that claims too many pixels is: a progressive
/// photo of up to about 7 million pixels is accepted, or 3.5 million where colour is not
/// subsampled.
constexpr std::uint64_t kMostCoefficientBytes = 20U << 20U;
/// A JPEG's segments before its frame are rarely more than a few: the tables, and notes such as a
/// camera's, of 64 KB at most each.
constexpr int kMostSegmentsBeforeFrame = 64;
/// libjpeg's own bound.
constexpr unsigned kMostJpegComponents = MAX_COMPONENTS;
constexpr std::size_t kReadBytes = 64U << 10U;

bool plausible(std::uint32_t width, std::uint32_t height) {
  return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide;
}

/// How many pixels of a JPEG's component lie side by side in one of its blocks, across and down,
/// against the most that any component has.
struct Sampling {
  unsigned across = 1;
  unsigned down = 1;
};

/// The bytes that the coefficients of every block of a JPEG take, counted as libjpeg lays them
/// out: each component's blocks, rounded up to whole units of its sampling.
std::uint64_t coefficientBytes(std::uint32_t width, std::uint32_t height,
                               std::span<const Sampling> components) {
  unsigned mostAcross = 1;
  unsigned mostDown = 1;
  for (const Sampling component : components) {
    mostAcross = std::max(mostAcross, component.across);
    mostDown = std::max(mostDown, component.down);
  }
  const auto blocks = [](std::uint64_t side, unsigned own, unsigned most) {
    const std::uint64_t count = (side * own + 8U * most - 1) / (8U * most);
    return (count + own - 1) / own * own;
  };
  std::uint64_t total = 0;
  for (const Sampling component : components) {
    total += blocks(width, component.across, mostAcross) * blocks(height, component.down, mostDown);
  }
  constexpr std::uint64_t kBytesOfABlock = 64 * 2;
  return total * kBytesOfABlock;
}

std::uint32_t bigEndian(const unsigned char* bytes, std::size_t length) {
  std::uint32_t value = 0;
  for (std::size_t at = 0; at < length; ++at) value = value << 8 | bytes[at];
  return value;
}

bool readWhole(ByteSource& source, unsigned char* into, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const std::size_t more = source.read(reinterpret_cast<char*>(into) + got, size - got);
    if (more == 0) return false;
    got += more;
  }
  return true;
}

enum class Kind { png, jpeg };

struct Header {
  Kind kind;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1A, '\n'};

/// The next marker of a JPEG, found as libjpeg finds it: bytes that are not 0xFF before it, fill
/// bytes of 0xFF and stuffed zeros are passed over, as some writers leave them between segments.
/// `passedOver` counts them, up to a bound, so that the header alone is ever read.
std::optional<unsigned> nextMarker(ByteSource& source, std::size_t& passedOver) {
  unsigned char byte = 0;
  const auto next = [&] { return ++passedOver <= kReadBytes && readWhole(source, &byte, 1); };
  if (!readWhole(source, &byte, 1)) return std::nullopt;
  for (;;) {
    while (byte != 0xFF) {
      if (!next()) return std::nullopt;
    }
    do {
      if (!next()) return std::nullopt;
    } while (byte == 0xFF);
    if (byte != 0) return byte;
    if (!next()) return std::nullopt;
  }
}

/// The size in a JPEG's frame, which follows the tables and notes.
std::optional<Header> readJpegFrame(ByteSource& source) {
  std::size_t passedOver = 0;
  for (int segment = 0; segment < kMostSegmentsBeforeFrame; ++segment) {
    const auto marker = nextMarker(source, passedOver);
    if (!marker) return std::nullopt;
    // A restart or a temporary marker has no length, and libjpeg passes over it.
    if (*marker == 0x01 || (*marker >= 0xD0 && *marker <= 0xD7)) continue;
    std::array<unsigned char, 2> size{};
    if (!readWhole(source, size.data(), size.size())) return std::nullopt;
    const std::uint32_t length = bigEndian(size.data(), 2);
    if (length < 2) return std::nullopt;
    // The baseline, extended and progressive frames, with Huffman or arithmetic coding: those that
    // libjpeg decodes.
    const bool progressive = *marker == 0xC2 || *marker == 0xCA;
    if ((*marker >= 0xC0 && *marker <= 0xC2) || (*marker >= 0xC9 && *marker <= 0xCA)) {
      std::array<unsigned char, 6> frame{};
      if (!readWhole(source, frame.data(), frame.size())) return std::nullopt;
      const Header header{Kind::jpeg, bigEndian(&frame[3], 2), bigEndian(&frame[1], 2)};
      if (!progressive) return header;
      std::array<unsigned char, 3 * kMostJpegComponents> specs{};
      const unsigned count = frame[5];
      if (count == 0 || count > kMostJpegComponents || !readWhole(source, specs.data(), 3 * count))
        return std::nullopt;
      std::array<Sampling, kMostJpegComponents> components{};
      for (unsigned at = 0; at < count; ++at) {
        const unsigned factors = specs[3 * at + 1];
        components[at] = {std::max(factors >> 4U, 1U), std::max(factors & 15U, 1U)};
      }
      if (coefficientBytes(header.width, header.height, std::span(components.data(), count)) >
          kMostCoefficientBytes) {
        return std::nullopt;
      }
      return header;
    }
    // Tables, notes and a line count, which are the other segments that libjpeg takes there.
    const bool isTableOrNote = *marker == 0xC4 || *marker == 0xCC || *marker == 0xDB ||
                               *marker == 0xDC || *marker == 0xDD ||
                               (*marker >= 0xE0 && *marker <= 0xEF) || *marker == 0xFE;
    if (!isTableOrNote || !source.skip(length - 2)) return std::nullopt;
  }
  return std::nullopt;
}

/// Reads the signature and, if it is a JPEG's, walks its segments up to the frame.
std::optional<Header> readHeader(ByteSource& source) {
  std::array<unsigned char, 24> start{};
  if (!readWhole(source, start.data(), 2)) return std::nullopt;
  if (start[0] == 0x89 && start[1] == 'P') {
    if (!readWhole(source, start.data() + 2, 22) ||
        !std::equal(kPngSignature.begin(), kPngSignature.end(), start.begin()) ||
        std::string_view(reinterpret_cast<const char*>(start.data()) + 12, 4) != "IHDR") {
      return std::nullopt;
    }
    return Header{Kind::png, bigEndian(&start[16], 4), bigEndian(&start[20], 4)};
  }
  if (start[0] != 0xFF || start[1] != 0xD8) return std::nullopt;
  return readJpegFrame(source);
}

std::optional<Header> plausibleHeader(ByteSource& source) {
  auto header = readHeader(source);
  if (!header || !plausible(header->width, header->height)) return std::nullopt;
  return header;
}

Pixel premultiplied(const unsigned char* rgba) {
  const unsigned alpha = rgba[3];
  if (alpha == 255) return {rgba[0], rgba[1], rgba[2], 255};
  const auto scale = [&](unsigned channel) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
  };
  return {scale(rgba[0]), scale(rgba[1]), scale(rgba[2]), static_cast<std::uint8_t>(alpha)};
}

/// Folds the pixels of a picture into the mean of each block that one pixel of a smaller picture
/// covers. Rows may come in any order, as an interlaced PNG sends them; when they come in order,
/// only the sums of one row of the smaller picture are held.
class Folding {
 public:
  Folding(int width, int height, int targetWidth, int targetHeight, bool inOrder)
      : height_(height), image_(targetWidth, targetHeight), inOrder_(inOrder) {
    columns_.resize(width);
    std::vector<std::uint32_t> columnCounts(targetWidth);
    for (int x = 0; x < width; ++x) {
      columns_[x] = static_cast<int>(static_cast<std::int64_t>(x) * targetWidth / width);
      ++columnCounts[columns_[x]];
    }
    std::vector<std::uint32_t> rowCounts(targetHeight);
    for (int y = 0; y < height; ++y) ++rowCounts[rowOf(y)];
    counts_ = {std::move(columnCounts), std::move(rowCounts)};
    sums_.resize(static_cast<std::size_t>(targetWidth) * (inOrder ? 1 : targetHeight));
  }

  /// `count` pixels of row `y`, straight RGBA, at the columns `first`, `first + step`, ...
  void add(int y, const unsigned char* rgba, int first, int step, int count) {
    const int row = rowOf(y);
    Sum* sums = sumsOf(row);
    for (int at = 0, x = first; at < count; ++at, x += step, rgba += 4) {
      sums[columns_[x]] += premultiplied(rgba);
    }
  }

  /// A whole row of pixels that are premultiplied already.
  void add(int y, const Pixel* pixels) {
    Sum* sums = sumsOf(rowOf(y));
    for (std::size_t x = 0; x < columns_.size(); ++x) sums[columns_[x]] += pixels[x];
  }

  Image take() {
    if (inOrder_) {
      if (pending_ >= 0) flush(pending_);
    } else {
      for (int row = 0; row < image_.height; ++row) flush(row);
    }
    return std::move(image_);
  }

 private:
  struct Sum {
    std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;

    void operator+=(Pixel pixel) {
      red += pixel.red;
      green += pixel.green;
      blue += pixel.blue;
      alpha += pixel.alpha;
    }
  };

  /// Where the pixels of `row` of the smaller picture are summed. In order, a row that begins
  /// ends the one before it.
  Sum* sumsOf(int row) {
    if (!inOrder_) return &sums_[static_cast<std::size_t>(row) * image_.width];
    if (row != pending_) {
      if (pending_ >= 0) flush(pending_);
      pending_ = row;
    }
    return sums_.data();
  }

  int rowOf(int y) const {
    return static_cast<int>(static_cast<std::int64_t>(y) * image_.height / height_);
  }

  void flush(int row) {
    Sum* sums = &sums_[inOrder_ ? 0 : static_cast<std::size_t>(row) * image_.width];
    for (int x = 0; x < image_.width; ++x) {
      const std::uint32_t count = std::max(counts_.first[x] * counts_.second[row], 1U);
      const auto mean = [&](std::uint32_t total) {
        return static_cast<std::uint8_t>((static_cast<std::uint64_t>(total) + count / 2) / count);
      };
      image_.at(x, row) = {mean(sums[x].red), mean(sums[x].green), mean(sums[x].blue),
                           mean(sums[x].alpha)};
      sums[x] = {};
    }
  }

  int height_;
  Image image_;
  bool inOrder_;
  std::vector<int> columns_;
  /// How many pixels fall into each column and each row of the smaller picture.
  std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>> counts_;
  std::vector<Sum> sums_;
  int pending_ = -1;
};

// --- PNG, through libpng. Its errors jump back to the one function that calls setjmp, which
// therefore holds nothing that needs destroying: all it uses lies in the caller's `PngDecode`.

struct PngDecode {
  ByteSource& source;
  ShownSize shown;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<unsigned char> row;
  std::optional<Folding> folding;

  PngDecode(ByteSource& source, ShownSize shown) : source(source), shown(shown) {}
  ~PngDecode() { png_destroy_read_struct(&png, &info, nullptr); }
  PngDecode(const PngDecode&) = delete;
  PngDecode& operator=(const PngDecode&) = delete;
};

void readPngBytes(png_structp png, png_bytep into, std::size_t size) {
  auto* source = static_cast<ByteSource*>(png_get_io_ptr(png));
  if (!readWhole(*source, into, size)) png_error(png, "cut short");
}

void ignorePngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

/// As libpng's own, but without a word on the standard error.
[[noreturn]] void failPng(png_structp png, png_const_charp /*message*/) {
  png_longjmp(png, 1);
}

bool runPng(PngDecode& decode) {
  png_structp png = decode.png;
  png_infop info = decode.info;
  if (setjmp(png_jmpbuf(png))) return false;  // NOLINT(cert-err52-cpp): libpng reports so.

  png_set_read_fn(png, &decode.source, readPngBytes);
  png_set_user_limits(png, kLongestSide, kLongestSide);
  png_read_info(png, info);
  const auto width = png_get_image_width(png, info);
  const auto height = png_get_image_height(png, info);
  if (!plausible(width, height)) return false;

  const int type = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_scale_16(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  // No interlace handling: an interlaced picture then comes as its seven passes, each of which is
  // folded in where its pixels lie, without the whole picture being put together.
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * 4) return false;

  const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  const auto [targetWidth, targetHeight] =
      shrunkTo(static_cast<int>(width), static_cast<int>(height), decode.shown);
  decode.folding.emplace(width, height, targetWidth, targetHeight, !interlaced);
  decode.row.resize(static_cast<std::size_t>(width) * 4);
  for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
    const auto columns = interlaced ? PNG_PASS_COLS(width, pass) : width;
    const auto rows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
    if (columns == 0 || rows == 0) continue;  // libpng leaves out a pass with no pixels.
    for (png_uint_32 row = 0; row < rows; ++row) {
      png_read_row(png, decode.row.data(), nullptr);
      const auto y = interlaced ? PNG_ROW_FROM_PASS_ROW(row, pass) : row;
      const int first = interlaced ? PNG_PASS_START_COL(pass) : 0;
      const int step = interlaced ? 1 << PNG_PASS_COL_SHIFT(pass) : 1;
      decode.folding->add(static_cast<int>(y), decode.row.data(), first, step,
                          static_cast<int>(columns));
    }
  }
  return true;
}

std::optional<Image> decodePng(ByteSource& source, ShownSize shown) {
  PngDecode decode(source, shown);
  decode.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failPng, ignorePngWarning);
  if (decode.png == nullptr) return std::nullopt;
  decode.info = png_create_info_struct(decode.png);
  if (decode.info == nullptr || !runPng(decode)) return std::nullopt;
  return decode.folding->take();
}

// --- JPEG, through libjpeg-turbo, which scales by 1/8 to 8/8 while it decodes. Its errors jump
// back as libpng's do.

struct JpegFailure {
  jpeg_error_mgr manager{};
  std::jmp_buf jump{};
};

struct JpegInput {
  jpeg_source_mgr manager{};
  ByteSource* source = nullptr;
  std::array<JOCTET, kReadBytes> buffer{};
};

struct JpegDecode {
  ByteSource& source;
  ShownSize shown;
  jpeg_decompress_struct info{};
  JpegFailure failure;
  JpegInput input;
  std::vector<unsigned char> row;
  std::optional<Folding> folding;
  bool created = false;

  JpegDecode(ByteSource& source, ShownSize shown) : source(source), shown(shown) {}
  ~JpegDecode() {
    if (created) jpeg_destroy_decompress(&info);
  }
  JpegDecode(const JpegDecode&) = delete;
  JpegDecode& operator=(const JpegDecode&) = delete;
};

[[noreturn]] void failJpeg(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegFailure*>(info->err)->jump, 1);
}

void ignoreJpegMessage(j_common_ptr /*info*/) {}

void startJpegInput(j_decompress_ptr /*info*/) {}

boolean fillJpegInput(j_decompress_ptr info) {
  auto* input = reinterpret_cast<JpegInput*>(info->src);
  const std::size_t got =
      input->source->read(reinterpret_cast<char*>(input->buffer.data()), input->buffer.size());
  // A file cut short is no picture, rather than one with a grey end.
  if (got == 0) failJpeg(reinterpret_cast<j_common_ptr>(info));
  input->manager.next_input_byte = input->buffer.data();
  input->manager.bytes_in_buffer = got;
  return TRUE;
}

void skipJpegInput(j_decompress_ptr info, long count) {
  auto* input = reinterpret_cast<JpegInput*>(info->src);
  if (count <= 0) return;
  const auto wanted = static_cast<std::size_t>(count);
  if (wanted <= input->manager.bytes_in_buffer) {
    input->manager.next_input_byte += wanted;
    input->manager.bytes_in_buffer -= wanted;
    return;
  }
  const std::size_t beyond = wanted - input->manager.bytes_in_buffer;
  input->manager.bytes_in_buffer = 0;
  if (!input->source->skip(beyond)) failJpeg(reinterpret_cast<j_common_ptr>(info));
}

void endJpegInput(j_decompress_ptr /*info*/) {}

/// Of the eighths by which libjpeg can scale, the fewest that still give twice `target`, so that
/// the fold after it averages over whole blocks and the picture does not shift by a fraction of
/// one; or all eight.
unsigned eighthsFor(std::uint32_t side, int target) {
  for (unsigned eighths = 1; eighths < 8; ++eighths) {
    if ((side * eighths + 7) / 8 >= 2 * static_cast<std::uint32_t>(target)) return eighths;
  }
  return 8;
}

/// The RGB of a CMYK pixel. Nearly every CMYK JPEG is written as Adobe's programs write them,
/// with the inks inverted.
void toRgba(unsigned char* pixel, bool inverted) {
  const auto ink = [&](unsigned stored) { return inverted ? stored : 255 - stored; };
  const unsigned black = ink(pixel[3]);
  for (int channel = 0; channel < 3; ++channel) {
    pixel[channel] = static_cast<unsigned char>((ink(pixel[channel]) * black + 127) / 255);
  }
  pixel[3] = 255;
}

bool runJpeg(JpegDecode& decode) {
  jpeg_decompress_struct& info = decode.info;
  if (setjmp(decode.failure.jump)) return false;  // NOLINT(cert-err52-cpp): libjpeg reports so.

  jpeg_create_decompress(&info);
  decode.created = true;
  info.mem->max_memory_to_use = kJpegWorkingBytes;
  decode.input.source = &decode.source;
  decode.input.manager.init_source = startJpegInput;
  decode.input.manager.fill_input_buffer = fillJpegInput;
  decode.input.manager.skip_input_data = skipJpegInput;
  decode.input.manager.resync_to_restart = jpeg_resync_to_restart;
  decode.input.manager.term_source = endJpegInput;
  info.src = &decode.input.manager;
  jpeg_read_header(&info, TRUE);
  if (!plausible(info.image_width, info.image_height)) return false;
  if (jpeg_has_multiple_scans(&info)) {
    std::vector<Sampling> components;
    for (int at = 0; at < info.num_components; ++at) {
      const jpeg_component_info& component = info.comp_info[at];
      components.push_back({static_cast<unsigned>(component.h_samp_factor),
                            static_cast<unsigned>(component.v_samp_factor)});
    }
    if (coefficientBytes(info.image_width, info.image_height, components) > kMostCoefficientBytes)
      return false;
  }

  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  const auto [targetWidth, targetHeight] = shrunkTo(
      static_cast<int>(info.image_width), static_cast<int>(info.image_height), decode.shown);
  info.scale_num = std::max(eighthsFor(info.image_width, targetWidth),
                            eighthsFor(info.image_height, targetHeight));
  info.scale_denom = 8;
  jpeg_start_decompress(&info);
  if (info.output_components != 4) return false;

  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  decode.folding.emplace(width, height, std::min(targetWidth, width),
                         std::min(targetHeight, height), true);
  decode.row.resize(static_cast<std::size_t>(width) * 4);
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[] = {decode.row.data()};
    if (jpeg_read_scanlines(&info, rows, 1) != 1) return false;
    if (cmyk) {
      for (int x = 0; x < width; ++x)
        toRgba(&decode.row[static_cast<std::size_t>(x) * 4], info.saw_Adobe_marker != 0);
    }
    decode.folding->add(y, decode.row.data(), 0, 1, width);
  }
  return true;
}

std::optional<Image> decodeJpeg(ByteSource& source, ShownSize shown) {
  JpegDecode decode(source, shown);
  decode.info.err = jpeg_std_error(&decode.failure.manager);
  decode.failure.manager.error_exit = failJpeg;
  decode.failure.manager.output_message = ignoreJpegMessage;
  if (!runJpeg(decode)) return std::nullopt;
  return decode.folding->take();
}

/// A source again from its start, once its first bytes have been read to tell its kind.
class Replayed : public ByteSource {
 public:
  Replayed(std::string_view start, ByteSource& rest) : start_(start), rest_(rest) {}
  std::size_t read(char* into, std::size_t size) override {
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

}  // namespace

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

std::optional<std::pair<int, int>> claimedSize(ByteSource& source) {
  const auto header = plausibleHeader(source);
  if (!header) return std::nullopt;
  return std::pair(static_cast<int>(header->width), static_cast<int>(header->height));
}

std::optional<std::pair<int, int>> claimedSize(std::string_view bytes) {
  MemorySource source(bytes);
  return claimedSize(source);
}

std::optional<Image> decodeImage(ByteSource& source, ShownSize shown) {
  // Two bytes tell the kind; the decoder then reads them again.
  std::array<unsigned char, 2> start{};
  if (!readWhole(source, start.data(), start.size())) return std::nullopt;
  Replayed whole(std::string_view(reinterpret_cast<const char*>(start.data()), start.size()),
                 source);
  if (start[0] == kPngSignature[0] && start[1] == kPngSignature[1]) return decodePng(whole, shown);
  if (start[0] == 0xFF && start[1] == 0xD8) return decodeJpeg(whole, shown);
  return std::nullopt;
}

std::optional<Image> decodeImage(std::string_view bytes, ShownSize shown) {
  MemorySource source(bytes);
  return decodeImage(source, shown);
}

std::pair<int, int> shrunkTo(int width, int height, ShownSize shown) {
  const auto side = [](int own, int wanted) { return std::clamp(wanted, 1, own); };
  if (!shown.keepsShape) return {side(width, shown.width), side(height, shown.height)};
  const double scale = std::min(
      {1.0, static_cast<double>(shown.width) / width, static_cast<double>(shown.height) / height});
  return {side(width, static_cast<int>(std::lround(width * scale))),
          side(height, static_cast<int>(std::lround(height * scale)))};
}

Image averaged(const Image& image, int width, int height) {
  Folding folding(image.width, image.height, width, height, true);
  for (int y = 0; y < image.height; ++y)
    folding.add(y, &image.pixels[static_cast<std::size_t>(y) * image.width]);
  return folding.take();
}

}  // namespace lumora
