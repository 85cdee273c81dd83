// PNG, through libpng. Its errors jump back to the one function that calls setjmp, which therefore
// holds nothing that needs destroying: all it uses lies in the caller's `PngDecode`.

#include <png.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/gfx/decoding.h"

namespace lumora::decoding {
namespace {

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1A, '\n'};
/// What libpng may set aside for one chunk other than the pixels' own, whose bound it takes from
/// the picture's size. The largest that is read is a palette of 768 bytes; the notes, which may
/// inflate a thousandfold, are passed over unread.
constexpr png_alloc_size_t kMostChunkBytes = 64U << 10U;
/// How many chunks beside the pixels libpng may keep; none is kept, as none is read.
constexpr png_uint_32 kMostKeptChunks = 32;

struct PngDecode {
  ByteSource& source;
  ShownSize shown;
  const StillWanted& wanted;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<unsigned char> row;
  std::optional<Folding> folding;

  PngDecode(ByteSource& source, ShownSize shown, const StillWanted& wanted)
      : source(source), shown(shown), wanted(wanted) {}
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
  png_set_chunk_malloc_max(png, kMostChunkBytes);
  png_set_chunk_cache_max(png, kMostKeptChunks);
  // Of the chunks beside the pixels only the palette and the transparency are shown, and libpng
  // reads those whatever this says. Texts, colour profiles and the rest are passed over as bytes,
  // never inflated: a few MB of compressed notes would otherwise inflate to gigabytes.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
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
      if (decode.wanted && !decode.wanted()) return false;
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

}  // namespace

bool startsPng(const unsigned char* start) {
  return start[0] == kPngSignature[0] && start[1] == kPngSignature[1];
}

std::optional<Claimed> pngHeader(ByteSource& source) {
  std::array<unsigned char, 24> start{};
  if (!readWhole(source, start.data(), start.size()) ||
      !std::equal(kPngSignature.begin(), kPngSignature.end(), start.begin()) ||
      std::string_view(reinterpret_cast<const char*>(start.data()) + 12, 4) != "IHDR") {
    return std::nullopt;
  }
  const Claimed claimed{bigEndian(&start[16], 4), bigEndian(&start[20], 4)};
  if (!plausible(claimed.first, claimed.second)) return std::nullopt;
  return claimed;
}

std::optional<Image> decodePng(ByteSource& source, ShownSize shown, const StillWanted& wanted) {
  PngDecode decode(source, shown, wanted);
  decode.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failPng, ignorePngWarning);
  if (decode.png == nullptr) return std::nullopt;
  decode.info = png_create_info_struct(decode.png);
  if (decode.info == nullptr || !runPng(decode)) return std::nullopt;
  return decode.folding->take();
}

}  // namespace lumora::decoding
