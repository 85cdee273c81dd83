#include <gmock/gmock.h>
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdlib>
#include <functional>
#include <tuple>

#include "platform/gfx/image.h"
#include "support/jpeg_file.h"
#include "support/png_file.h"

namespace lumora {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;

/// A picture with soft gradients, as a photo has, which a JPEG keeps nearly as it is.
Pixel straightAt(int x, int y, bool seeThrough) {
  const auto channel = [](double value) { return static_cast<std::uint8_t>(std::lround(value)); };
  return {channel(255.0 * x / (kWidth - 1)), channel(255.0 * y / (kHeight - 1)),
          channel(127.5 + 100 * std::sin((x + y) / 40.0)),
          seeThrough ? channel(255.0 * (kWidth - 1 - x) / (kWidth - 1)) : std::uint8_t{255}};
}

Pixel premultiplied(Pixel pixel) {
  const auto scale = [&](std::uint8_t channel) {
    return static_cast<std::uint8_t>((channel * pixel.alpha + 127) / 255);
  };
  return {scale(pixel.red), scale(pixel.green), scale(pixel.blue), pixel.alpha};
}

/// Of the sixteen colours of a palette, the one at each place, in blocks of 20 x 20.
int paletteIndexAt(int x, int y) {
  return (x / 20 + y / 20) % 16;
}

Pixel paletteColour(int index) {
  return {static_cast<std::uint8_t>(index * 16), static_cast<std::uint8_t>(255 - index * 12),
          static_cast<std::uint8_t>(index * 7 % 256), static_cast<std::uint8_t>(100 + index * 9)};
}

std::uint8_t greyOf(Pixel pixel) {
  return static_cast<std::uint8_t>((pixel.red + pixel.green + pixel.blue) / 3);
}

/// What a CMYK JPEG in Adobe's inverted inks gives for a pixel of the test picture: the picture's
/// colours as inks, with a black that varies across it.
std::array<std::uint8_t, 4> inksAt(int x, int y) {
  const Pixel pixel = straightAt(x, y, false);
  return {pixel.red, pixel.green, pixel.blue, static_cast<std::uint8_t>(155 + 100 * y / kHeight)};
}

Pixel fromInks(const std::array<std::uint8_t, 4>& inks) {
  const auto mixed = [&](int ink) {
    return static_cast<std::uint8_t>((ink * inks[3] + 127) / 255);
  };
  return {mixed(inks[0]), mixed(inks[1]), mixed(inks[2]), 255};
}

// --- Writers of the fixtures, with libpng and libjpeg themselves, so that every kind of file that
// a server might send can be made.

void appendPng(png_structp png, png_bytep data, std::size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
}

void flushNothing(png_structp /*png*/) {}

struct PngKind {
  int colourType;
  int depth;
  bool interlaced;
};

/// The PNG of the test picture in `kind`, and the picture that it holds.
std::pair<std::string, Image> writePng(PngKind kind) {
  std::string bytes;
  Image held(kWidth, kHeight);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) std::abort();
  png_set_write_fn(png, &bytes, appendPng, flushNothing);
  png_set_IHDR(png, info, kWidth, kHeight, kind.depth, kind.colourType,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
    std::array<png_color, 16> colours{};
    std::array<png_byte, 16> alphas{};
    for (int index = 0; index < 16; ++index) {
      const Pixel colour = paletteColour(index);
      colours[index] = {colour.red, colour.green, colour.blue};
      alphas[index] = colour.alpha;
    }
    png_set_PLTE(png, info, colours.data(), 16);
    png_set_tRNS(png, info, alphas.data(), 16, nullptr);
  }
  png_write_info(png, info);
  if (kind.depth == 16) png_set_swap(png);  // The rows below are in this machine's order.

  const int passes = png_set_interlace_handling(png);
  const int channels = kind.colourType == PNG_COLOR_TYPE_RGBA         ? 4
                       : kind.colourType == PNG_COLOR_TYPE_RGB        ? 3
                       : kind.colourType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                      : 1;
  std::vector<std::vector<png_byte>> rows(kHeight);
  for (int y = 0; y < kHeight; ++y) {
    auto& row = rows[y];
    row.resize(static_cast<std::size_t>(kWidth) * channels * kind.depth / 8);
    for (int x = 0; x < kWidth; ++x) {
      const Pixel pixel = straightAt(x, y, kind.colourType == PNG_COLOR_TYPE_RGBA);
      if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
        row[x] = static_cast<png_byte>(paletteIndexAt(x, y));
        held.at(x, y) = premultiplied(paletteColour(paletteIndexAt(x, y)));
      } else if (kind.colourType == PNG_COLOR_TYPE_GRAY) {
        row[x] = greyOf(pixel);
        held.at(x, y) = {greyOf(pixel), greyOf(pixel), greyOf(pixel), 255};
      } else if (kind.depth == 16) {
        // Each 8-bit value v as v * 257, which is exactly v again in 8 bits.
        auto* wide = reinterpret_cast<std::uint16_t*>(row.data()) + static_cast<std::size_t>(x) * 3;
        wide[0] = pixel.red * 257;
        wide[1] = pixel.green * 257;
        wide[2] = pixel.blue * 257;
        held.at(x, y) = pixel;
      } else {
        std::copy_n(&pixel.red, channels, &row[static_cast<std::size_t>(x) * channels]);
        held.at(x, y) = premultiplied(pixel);
      }
    }
  }
  for (int pass = 0; pass < passes; ++pass) {
    for (auto& row : rows) png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return {bytes, held};
}

enum class JpegKind { colour, grey, cmyk, progressive };

/// The JPEG of the test picture in `kind`, and the picture before it was compressed.
std::pair<std::string, Image> writeJpeg(JpegKind kind) {
  Image held(kWidth, kHeight);
  const auto inks = kind == JpegKind::grey   ? test::JpegInks::grey
                    : kind == JpegKind::cmyk ? test::JpegInks::cmyk
                                             : test::JpegInks::colour;
  std::string bytes = test::jpegFile(
      kWidth, kHeight, inks, kind == JpegKind::progressive, [&](int y, unsigned char* row) {
        for (int x = 0; x < kWidth; ++x) {
          const Pixel pixel = straightAt(x, y, false);
          unsigned char* at = &row[static_cast<std::size_t>(x) * static_cast<int>(inks)];
          if (kind == JpegKind::grey) {
            at[0] = greyOf(pixel);
            held.at(x, y) = {greyOf(pixel), greyOf(pixel), greyOf(pixel), 255};
          } else if (kind == JpegKind::cmyk) {
            const auto cmyk = inksAt(x, y);
            std::copy(cmyk.begin(), cmyk.end(), at);
            held.at(x, y) = fromInks(cmyk);
          } else {
            std::copy_n(&pixel.red, 3, at);
            held.at(x, y) = pixel;
          }
        }
      });
  return {bytes, held};
}

struct Difference {
  double mean = 0;
  int most = 0;
};

Difference differenceOf(const Image& a, const Image& b) {
  Difference difference;
  for (std::size_t at = 0; at < a.pixels.size(); ++at) {
    const Pixel p = a.pixels[at];
    const Pixel q = b.pixels[at];
    for (const int channel :
         {p.red - q.red, p.green - q.green, p.blue - q.blue, p.alpha - q.alpha}) {
      difference.mean += std::abs(channel);
      difference.most = std::max(difference.most, std::abs(channel));
    }
  }
  difference.mean /= static_cast<double>(a.pixels.size() * 4);
  return difference;
}

/// Counts the bytes that are read, as against those that are passed over.
class CountingSource : public MemorySource {
 public:
  using MemorySource::MemorySource;
  std::size_t read(char* into, std::size_t size) override {
    const std::size_t count = MemorySource::read(into, size);
    bytesRead += count;
    return count;
  }
  std::size_t bytesRead = 0;
};

TEST(PictureDecoding, EveryKindOfFileEqualsAPlainDownscaleAtEverySize) {
  struct Fixture {
    const char* kind;
    std::pair<std::string, Image> file;
    Difference allowed;
  };
  const Difference exact{0.5, 1};  // Only the rounding of 16 bits to 8 may differ.
  const Difference lossy{1.5, 12};
  const Fixture fixtures[] = {
      {"RGBA PNG", writePng({PNG_COLOR_TYPE_RGBA, 8, false}), exact},
      {"interlaced PNG", writePng({PNG_COLOR_TYPE_RGBA, 8, true}), exact},
      {"grey PNG", writePng({PNG_COLOR_TYPE_GRAY, 8, false}), exact},
      {"palette PNG", writePng({PNG_COLOR_TYPE_PALETTE, 8, true}), exact},
      {"16-bit PNG", writePng({PNG_COLOR_TYPE_RGB, 16, false}), exact},
      {"JPEG", writeJpeg(JpegKind::colour), lossy},
      {"grey JPEG", writeJpeg(JpegKind::grey), lossy},
      {"CMYK JPEG", writeJpeg(JpegKind::cmyk), lossy},
      {"progressive JPEG", writeJpeg(JpegKind::progressive), lossy},
  };
  const ShownSize sizes[] = {{kWidth, kHeight}, {150, 100}, {37, 25},
                             {100, 150, true},  {64, 200},  {1000, 1000}};
  for (const auto& [kind, file, allowed] : fixtures) {
    const auto& [bytes, held] = file;
    EXPECT_EQ(claimedSize(bytes), std::pair(kWidth, kHeight)) << kind;
    for (const ShownSize shown : sizes) {
      SCOPED_TRACE(testing::Message() << kind << " at " << shown.width << " x " << shown.height);
      const auto [width, height] = shrunkTo(kWidth, kHeight, shown);
      const auto decoded = decodeImage(bytes, shown);
      ASSERT_TRUE(decoded);
      ASSERT_EQ(std::pair(decoded->width, decoded->height), std::pair(width, height));
      const Difference difference = differenceOf(*decoded, averaged(held, width, height));
      EXPECT_LE(difference.mean, allowed.mean);
      EXPECT_LE(difference.most, allowed.most);
    }
  }
}

TEST(PictureDecoding, APngsNotesArePassedOverUnread) {
  // Notes of every kind before the pixels: compressed ones that would inflate to far more than
  // any picture takes, and one plain text larger than any chunk that is read.
  const auto [png, held] = writePng({PNG_COLOR_TYPE_PALETTE, 8, false});
  for (const auto& [what, noted] :
       {std::pair{"compressed text", test::withNotes(png, 40, 7U << 20U)},
        std::pair{"international text", test::withNotes(png, 40, 7U << 20U, test::NoteKind::iTXt)},
        std::pair{"one large note", test::withNotes(png, 1, 1U << 20U)},
        // As an editor's notes or a colour profile may be.
        std::pair{"plain text of 200 KB",
                  test::withNotes(png, 1, 200U << 10U, test::NoteKind::tEXt)}}) {
    SCOPED_TRACE(what);
    const auto decoded = decodeImage(noted, {kWidth, kHeight});
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels, held.pixels);
  }
}

TEST(PictureDecoding, OnlyTheHeaderIsReadAndWhatCannotBeShownIsRefused) {
  const std::string png = writePng({PNG_COLOR_TYPE_RGBA, 8, false}).first;
  const std::string jpeg = writeJpeg(JpegKind::colour).first;
  // A camera's notes of 64 KB and another 6 KB before the frame, as a phone's photo has.
  std::string photo = jpeg.substr(0, 2);
  for (const std::size_t note : {65533U, 6000U}) {
    photo += "\xFF\xE1";
    photo += static_cast<char>((note + 2) >> 8);
    photo += static_cast<char>((note + 2) & 0xFF);
    photo += std::string(note, 'e');
  }
  photo += jpeg.substr(2);
  // Bytes left between two segments, which libjpeg passes over, as it does fill bytes and the
  // markers that have no length.
  std::string padded = jpeg;
  padded.insert(2 + 2 + 16, std::string("\0\x01\x02\xFF\xFF\x01\xFF\xD3", 8));
  std::string absurd = png.substr(0, 33);  // Says 50,000 x 50,000.
  absurd.replace(16, 8, std::string("\0\0\xC3\x50\0\0\xC3\x50", 8));

  for (const auto& [bytes, size] :
       {std::pair{photo, std::optional(std::pair(kWidth, kHeight))},
        std::pair{padded, std::optional(std::pair(kWidth, kHeight))},
        std::pair{png, std::optional(std::pair(kWidth, kHeight))},
        std::pair{absurd, std::optional<std::pair<int, int>>()},
        std::pair{std::string(1 << 20, 'x'), std::optional<std::pair<int, int>>()}}) {
    CountingSource source(bytes);
    EXPECT_EQ(claimedSize(source), size);
    EXPECT_LT(source.bytesRead, 64U);
  }
  EXPECT_TRUE(decodeImage(photo, {30, 20}));
  EXPECT_TRUE(decodeImage(padded, {30, 20}));

  for (const std::string& broken :
       {absurd, png.substr(0, png.size() / 2), jpeg.substr(0, jpeg.size() / 2), std::string(),
        png.substr(0, 1)}) {
    EXPECT_FALSE(decodeImage(broken, {30, 20}));
  }
}

TEST(PictureDecoding, AJpegOfSeveralScansIsRefusedWhenItsCoefficientsWouldNotFit) {
  // A progressive JPEG is decoded with all its coefficients at hand: at 2800 x 2800 with its colour
  // subsampled they take 22 MB, past the bound, and at 2600 x 2600 19 MB. A baseline one holds a
  // few rows at a time and is taken at any accepted size.
  const auto flat = [](int side, bool progressive) {
    return test::jpegFile(side, side, test::JpegInks::colour, progressive,
                          [&](int, unsigned char* row) { std::fill_n(row, side * 3, 90); });
  };
  for (const auto& [side, progressive, accepted] :
       {std::tuple{2800, true, false}, std::tuple{2600, true, true},
        std::tuple{2800, false, true}}) {
    SCOPED_TRACE(testing::Message() << side << (progressive ? " progressive" : " baseline"));
    const std::string bytes = flat(side, progressive);
    EXPECT_EQ(claimedSize(bytes).has_value(), accepted);
    EXPECT_EQ(decodeImage(bytes, {40, 40}).has_value(), accepted);
  }
}

TEST(PictureDecoding, TheHeaderTakesAJpegExactlyWhenItsDecoderDoes) {
  // One that comes in several scans is decoded with its coefficients at hand, as a progressive one
  // is, and so is a sequential one whose components come in scans of their own: at 2800 x 2800
  // they take 22 MB, past the bound.
  const auto separate = [](int side) {
    return test::jpegFileInSeparateScans(
        side, side, [&](int, unsigned char* row) { std::fill_n(row, side * 3, 90); });
  };
  const std::string baseline = writeJpeg(JpegKind::colour).first;
  // The frame of the baseline picture: its precision, then for each component its sampling.
  const std::size_t frame = baseline.find("\xFF\xC0") + 4;
  const auto patched = [&](std::initializer_list<std::pair<std::size_t, char>> changes) {
    std::string bytes = baseline;
    for (const auto& [at, value] : changes) bytes[frame + at] = value;
    return bytes;
  };
  for (const auto& [what, bytes, taken] : {
           std::tuple{"separate scans at 2800", separate(2800), false},
           std::tuple{"separate scans at 2600", separate(2600), true},
           std::tuple{"12 bits", patched({{0, 12}}), false},
           std::tuple{"no sampling", patched({{7, 0x00}}), false},
           std::tuple{"sampling past 4", patched({{7, 0x52}}), false},
           std::tuple{"sampling not a whole fraction", patched({{7, 0x32}, {10, 0x21}}), false},
           std::tuple{"baseline", baseline, true},
       }) {
    SCOPED_TRACE(what);
    EXPECT_EQ(claimedSize(bytes).has_value(), taken);
    EXPECT_EQ(decodeImage(bytes, {40, 40}).has_value(), taken);
  }
}

TEST(PictureDecoding, AJpegThatWouldCostFarMoreThanAnHonestOneIsRefusedOnceItReachesTheBound) {
  // Each scan of a 3200 x 3200 grey picture passes over 160,000 blocks, in a few bytes, and noise
  // at the highest quality costs more for each byte that refines it or is coded arithmetically.
  // The header does not read the scans, so it takes each; the decoder stops at the bound, long
  // before the end of the file.
  const auto photo = [](int side) {
    return test::jpegFile(side, side, test::JpegInks::colour, true, [&](int y, unsigned char* row) {
      for (int x = 0; x < side; ++x) {
        const Pixel pixel = straightAt(x % kWidth, y % kHeight, false);
        std::copy_n(&pixel.red, 3, &row[static_cast<std::size_t>(x) * 3]);
      }
    });
  };
  // Notes before the first scan, as a camera's or an editor's, are read and not decoded.
  const auto withNotes = [](std::string jpeg, int notes) {
    constexpr int kLongest = 0xffff;
    std::string note{'\xff', '\xe1', static_cast<char>(kLongest >> 8),
                     static_cast<char>(kLongest & 0xff)};
    note.resize(kLongest + 2, 'n');
    for (int at = 0; at < notes; ++at) jpeg.insert(2, note);
    return jpeg;
  };
  for (const auto& [what, bytes, taken] :
       {std::tuple{"honest", test::slowJpeg(3200, 0), true},
        std::tuple{"a small progressive photo with long notes", withNotes(photo(200), 6), true},
        std::tuple{"a few more scans", test::slowJpeg(3200, 10), true},
        std::tuple{"twenty thousand more", test::slowJpeg(3200, 20000), false},
        std::tuple{"small, two hundred more", test::slowJpeg(64, 200), true},
        std::tuple{"small, twenty thousand more", test::slowJpeg(64, 20000), false},
        std::tuple{"an honest progressive photo", photo(2560), true},
        std::tuple{"noise refined bit by bit", test::refinedNoiseJpeg(2560), false},
        std::tuple{"noise in arithmetic coding", test::arithmeticNoiseJpeg(2560), false},
        std::tuple{"small noise in arithmetic coding", test::arithmeticNoiseJpeg(128), true}}) {
    SCOPED_TRACE(what);
    const auto claimed = claimedSize(bytes);
    ASSERT_TRUE(claimed);
    CountingSource source(bytes);
    EXPECT_EQ(decodeImage(source, {40, 40}).has_value(), taken);
    if (!taken) {
      EXPECT_LT(source.bytesRead, bytes.size() * 9 / 10);
    }
  }
}

TEST(PictureDecoding, ADecodingNoLongerWantedEndsAtItsNextScanOrRow) {
  for (const auto& [what, bytes] :
       {std::pair{"PNG", writePng({PNG_COLOR_TYPE_RGBA, 8, false}).first},
        std::pair{"interlaced PNG", writePng({PNG_COLOR_TYPE_RGBA, 8, true}).first},
        std::pair{"JPEG", writeJpeg(JpegKind::colour).first},
        std::pair{"progressive JPEG", test::slowJpeg(3200, 20)}}) {
    SCOPED_TRACE(what);
    int asked = 0;
    EXPECT_TRUE(decodeImage(bytes, {40, 40}, [&] { return ++asked > 0; }));
    const int whole = asked;
    EXPECT_GT(whole, 20);
    for (const int wantedFor : {0, 3, whole / 2}) {
      asked = 0;
      EXPECT_FALSE(decodeImage(bytes, {40, 40}, [&] { return ++asked <= wantedFor; }));
      EXPECT_EQ(asked, wantedFor + 1);
    }
  }
}

}  // namespace
}  // namespace lumora
