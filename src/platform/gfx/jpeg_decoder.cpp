// JPEG, through libjpeg-turbo, which scales by 1/8 to 8/8 while it decodes. Its errors jump back to
// the one function that calls setjmp, as libpng's do. The header walk and the decoder take a file
// by one rule, `taken`, and the decoder bounds its work by `JpegWork`.

// libjpeg's header expects these to be there already.
#include <cstddef>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <functional>
#include <span>

#include "platform/gfx/decoding.h"

namespace lumora::decoding {
namespace {

/// What a JPEG's decoder may set aside for itself beyond the rows it hands out, which is about
/// what decoding one picture may add to the app's peak.
constexpr long kJpegWorkingBytes = 24L << 20;
/// A JPEG that comes in several scans, as a progressive one does, is decoded with the coefficients
/// of all its blocks at hand, 128 bytes a block whatever size it is shown at. One whose blocks
/// would take more than this is refused, as one that claims too many pixels is: a progressive
/// photo of up to about 7 million pixels is accepted, or 3.5 million where colour is not
/// subsampled.
constexpr std::uint64_t kMostCoefficientBytes = 20U << 20U;
constexpr std::uint64_t kBytesOfABlock = 64 * 2;
/// What decoding a JPEG costs, counted as it goes, in about nanoseconds of one core: each pass of
/// a scan over a block, however few bytes it holds, and each byte of the scans by how it is coded.
/// A byte that refines a progressive picture costs five times one of a sequential scan, and one
/// of arithmetic coding about sixteen times, as libjpeg-turbo decodes them.
constexpr std::uint64_t kCostOfABlock = 20;
constexpr std::uint64_t kCostOfASequentialByte = 6;
constexpr std::uint64_t kCostOfAProgressiveByte = 30;
constexpr std::uint64_t kCostOfAnArithmeticByte = 100;
/// An honest progressive photo costs about 10 a pixel: about four passes over its blocks and a
/// third of a byte a pixel. A JPEG may cost three times that, or a few milliseconds if it is
/// small, and is refused once it passes it; a sequential one of noise at the highest quality is
/// still taken.
constexpr std::uint64_t kMostCostOfAPixel = 26;
constexpr std::uint64_t kLeastCostBound = 8'000'000;
constexpr unsigned kMostScans = 256;
/// A JPEG's segments before its first scan are rarely more than a few: the tables, and notes such
/// as a camera's, of 64 KB at most each.
constexpr int kMostSegmentsBeforeScan = 64;
/// libjpeg's own bounds.
constexpr unsigned kMostJpegComponents = MAX_COMPONENTS;
constexpr unsigned kMostSampling = MAX_SAMP_FACTOR;

/// How many pixels of a JPEG's component lie side by side in one of its blocks, across and down,
/// against the most that any component has.
struct Sampling {
  unsigned across = 1;
  unsigned down = 1;
};

/// A JPEG's frame, as the header walk reads it or libjpeg has read it.
struct JpegFrame {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  unsigned precision = 0;
  bool progressive = false;
  std::span<const Sampling> components;
};

/// The bytes that the coefficients of every block of a JPEG take, counted as libjpeg lays them
/// out: each component's blocks, rounded up to whole units of its sampling.
std::uint64_t coefficientBytes(const JpegFrame& frame) {
  unsigned mostAcross = 1;
  unsigned mostDown = 1;
  for (const Sampling component : frame.components) {
    mostAcross = std::max(mostAcross, component.across);
    mostDown = std::max(mostDown, component.down);
  }
  const auto blocks = [](std::uint64_t side, unsigned own, unsigned most) {
    const std::uint64_t count = (side * own + 8U * most - 1) / (8U * most);
    return (count + own - 1) / own * own;
  };
  std::uint64_t total = 0;
  for (const Sampling component : frame.components) {
    total += blocks(frame.width, component.across, mostAcross) *
             blocks(frame.height, component.down, mostDown);
  }
  return total * kBytesOfABlock;
}

/// Whether libjpeg decodes such a frame to RGBA at all: 8 bits, grey, colour or CMYK, and each
/// component's sampling a whole fraction of the largest.
bool decodable(const JpegFrame& frame) {
  const std::size_t count = frame.components.size();
  if (!plausible(frame.width, frame.height) || frame.precision != 8 ||
      (count != 1 && count != 3 && count != 4)) {
    return false;
  }
  const auto within = [](unsigned factor) { return factor >= 1 && factor <= kMostSampling; };
  unsigned mostAcross = 1;
  unsigned mostDown = 1;
  for (const Sampling component : frame.components) {
    if (!within(component.across) || !within(component.down)) return false;
    mostAcross = std::max(mostAcross, component.across);
    mostDown = std::max(mostDown, component.down);
  }
  return std::ranges::all_of(frame.components, [&](Sampling component) {
    return mostAcross % component.across == 0 && mostDown % component.down == 0;
  });
}

/// The one rule by which a JPEG is taken. One that comes in several scans, as a progressive one
/// does and a sequential one whose first scan lacks a component, has all its coefficients held
/// while it is decoded, and is taken only if they fit. `componentsInFirstScan` is asked only then.
bool taken(const JpegFrame& frame,
           const std::function<std::optional<unsigned>()>& componentsInFirstScan) {
  if (!decodable(frame)) return false;
  if (coefficientBytes(frame) <= kMostCoefficientBytes) return true;
  if (frame.progressive) return false;
  const auto inFirstScan = componentsInFirstScan();
  return inFirstScan && *inFirstScan >= frame.components.size();
}

/// The work that the scans read so far have cost, by what each costs to decode.
class JpegWork {
 public:
  /// False once the work up to `bytesRead`, the bytes of the file that libjpeg has taken, would
  /// pass the bound of the picture's size.
  bool allows(const jpeg_decompress_struct& info, std::uint64_t bytesRead) {
    const std::uint64_t byteCost = info.arith_code != 0         ? kCostOfAnArithmeticByte
                                   : info.progressive_mode != 0 ? kCostOfAProgressiveByte
                                                                : kCostOfASequentialByte;
    cost_ += (bytesRead - bytesCounted_) * byteCost;
    bytesCounted_ = bytesRead;
    if (info.input_scan_number != scans_) {
      // Each scan is charged its pass over its blocks as it begins.
      scans_ = info.input_scan_number;
      for (int at = 0; at < info.comps_in_scan; ++at) {
        const jpeg_component_info& component = *info.cur_comp_info[at];
        cost_ += kCostOfABlock * component.width_in_blocks * component.height_in_blocks;
      }
    }
    const std::uint64_t bound = std::max(
        kLeastCostBound, kMostCostOfAPixel * info.image_width * std::uint64_t{info.image_height});
    return static_cast<unsigned>(scans_) <= kMostScans && cost_ <= bound;
  }

  /// The tables and notes before the first scan cost next to nothing to read. libjpeg reads them
  /// all before it first reports its progress, by which time it counts the first scan begun.
  void headerEnds(std::uint64_t bytesRead) { bytesCounted_ = bytesRead; }

 private:
  int scans_ = 0;
  std::uint64_t cost_ = 0;
  std::uint64_t bytesCounted_ = 0;
};

// --- The header walk.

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

/// The baseline, extended and progressive frames, with Huffman or arithmetic coding: those that
/// libjpeg decodes.
bool isFrame(unsigned marker) {
  return (marker >= 0xC0 && marker <= 0xC2) || (marker >= 0xC9 && marker <= 0xCA);
}

/// Tables, notes and a line count, which are the other segments that libjpeg takes before the
/// first scan.
bool isTableOrNote(unsigned marker) {
  return marker == 0xC4 || marker == 0xCC || marker == 0xDB || marker == 0xDC || marker == 0xDD ||
         (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
}

constexpr unsigned kStartOfScan = 0xDA;

/// Walks the segments of a JPEG up to its frame, and on to its first scan where the rule asks.
class HeaderWalk {
 public:
  explicit HeaderWalk(ByteSource& source) : source_(source) {}

  std::optional<Claimed> claimed() {
    std::array<unsigned char, 2> start{};
    if (!readWhole(source_, start.data(), start.size()) || !startsJpeg(start.data()))
      return std::nullopt;
    if (!readFrame()) return std::nullopt;
    const JpegFrame frame{width_, height_, precision_, progressive_,
                          std::span(components_.data(), count_)};
    if (!taken(frame, [this] { return componentsInFirstScan(); })) return std::nullopt;
    return Claimed{width_, height_};
  }

 private:
  /// The next segment that has a length, and that length past its own two bytes.
  std::optional<std::pair<unsigned, std::uint32_t>> nextSegment() {
    for (;;) {
      if (++segments_ > kMostSegmentsBeforeScan) return std::nullopt;
      const auto marker = nextMarker(source_, passedOver_);
      if (!marker) return std::nullopt;
      // A restart or a temporary marker has no length, and libjpeg passes over it.
      if (*marker == 0x01 || (*marker >= 0xD0 && *marker <= 0xD7)) continue;
      std::array<unsigned char, 2> size{};
      if (!readWhole(source_, size.data(), size.size())) return std::nullopt;
      const std::uint32_t length = bigEndian(size.data(), 2);
      if (length < 2) return std::nullopt;
      return std::pair(*marker, length - 2);
    }
  }

  bool readFrame() {
    for (;;) {
      const auto segment = nextSegment();
      if (!segment) return false;
      const auto [marker, length] = *segment;
      if (isFrame(marker)) {
        std::array<unsigned char, 6> frame{};
        if (!readWhole(source_, frame.data(), frame.size())) return false;
        precision_ = frame[0];
        height_ = bigEndian(&frame[1], 2);
        width_ = bigEndian(&frame[3], 2);
        progressive_ = marker == 0xC2 || marker == 0xCA;
        count_ = frame[5];
        std::array<unsigned char, 3 * kMostJpegComponents> specs{};
        // libjpeg takes a frame only of exactly the length its components need.
        if (count_ == 0 || count_ > kMostJpegComponents || length != 6 + 3 * count_ ||
            !readWhole(source_, specs.data(), 3 * count_)) {
          return false;
        }
        for (unsigned at = 0; at < count_; ++at) {
          const unsigned factors = specs[3 * at + 1];
          components_[at] = {factors >> 4U, factors & 15U};
        }
        return true;
      }
      if (!isTableOrNote(marker) || !source_.skip(length)) return false;
    }
  }

  std::optional<unsigned> componentsInFirstScan() {
    for (;;) {
      const auto segment = nextSegment();
      if (!segment) return std::nullopt;
      const auto [marker, length] = *segment;
      if (marker == kStartOfScan) {
        unsigned char count = 0;
        if (length < 1 || !readWhole(source_, &count, 1)) return std::nullopt;
        return count;
      }
      if (!isTableOrNote(marker) || !source_.skip(length)) return std::nullopt;
    }
  }

  ByteSource& source_;
  std::size_t passedOver_ = 0;
  int segments_ = 0;
  std::uint32_t width_ = 0;
  std::uint32_t height_ = 0;
  unsigned precision_ = 0;
  bool progressive_ = false;
  unsigned count_ = 0;
  std::array<Sampling, kMostJpegComponents> components_{};
};

// --- The decoder.

struct JpegFailure {
  jpeg_error_mgr manager{};
  std::jmp_buf jump{};
};

struct JpegInput {
  jpeg_source_mgr manager{};
  ByteSource* source = nullptr;
  /// All the bytes put into the buffer so far.
  std::uint64_t given = 0;
  std::array<JOCTET, kReadBytes> buffer{};
};

/// libjpeg asks it before each row of a scan that it reads, and of the picture that it gives.
struct JpegWatch {
  jpeg_progress_mgr manager{};
  const StillWanted* wanted = nullptr;
  const JpegInput* input = nullptr;
  JpegWork work;
};

struct JpegDecode {
  ByteSource& source;
  ShownSize shown;
  jpeg_decompress_struct info{};
  JpegFailure failure;
  JpegInput input;
  JpegWatch watch;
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

/// libjpeg warns and goes on with grey where a scan's data ends before its blocks do, as at a
/// marker that comes early; such a file is cut short as much as one whose bytes run out.
void warnJpeg(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_HIT_MARKER) failJpeg(info);
}

void watchJpeg(j_common_ptr common) {
  auto* info = reinterpret_cast<j_decompress_ptr>(common);
  auto* watch = reinterpret_cast<JpegWatch*>(info->progress);
  const std::uint64_t bytesRead = watch->input->given - info->src->bytes_in_buffer;
  if ((*watch->wanted && !(*watch->wanted)()) || !watch->work.allows(*info, bytesRead)) {
    failJpeg(common);
  }
}

void startJpegInput(j_decompress_ptr /*info*/) {}

boolean fillJpegInput(j_decompress_ptr info) {
  auto* input = reinterpret_cast<JpegInput*>(info->src);
  const std::size_t got =
      input->source->read(reinterpret_cast<char*>(input->buffer.data()), input->buffer.size());
  // A file cut short is no picture, rather than one with a grey end.
  if (got == 0) failJpeg(reinterpret_cast<j_common_ptr>(info));
  input->manager.next_input_byte = input->buffer.data();
  input->manager.bytes_in_buffer = got;
  input->given += got;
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

bool takenByRule(const jpeg_decompress_struct& info) {
  std::array<Sampling, kMostJpegComponents> components{};
  const auto count = std::min(static_cast<unsigned>(info.num_components), kMostJpegComponents);
  for (unsigned at = 0; at < count; ++at) {
    components[at] = {static_cast<unsigned>(info.comp_info[at].h_samp_factor),
                      static_cast<unsigned>(info.comp_info[at].v_samp_factor)};
  }
  const JpegFrame frame{info.image_width, info.image_height,
                        static_cast<unsigned>(info.data_precision), info.progressive_mode != 0,
                        std::span(components.data(), count)};
  return taken(frame, [&] { return std::optional(static_cast<unsigned>(info.comps_in_scan)); });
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
  decode.watch.manager.progress_monitor = watchJpeg;
  decode.watch.input = &decode.input;
  info.progress = &decode.watch.manager;
  jpeg_read_header(&info, TRUE);
  decode.watch.work.headerEnds(decode.input.given - info.src->bytes_in_buffer);
  if (!takenByRule(info)) return false;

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

}  // namespace

bool startsJpeg(const unsigned char* start) {
  return start[0] == 0xFF && start[1] == 0xD8;
}

std::optional<Claimed> jpegHeader(ByteSource& source) {
  return HeaderWalk(source).claimed();
}

std::optional<Image> decodeJpeg(ByteSource& source, ShownSize shown, const StillWanted& wanted) {
  JpegDecode decode(source, shown);
  decode.info.err = jpeg_std_error(&decode.failure.manager);
  decode.failure.manager.error_exit = failJpeg;
  decode.failure.manager.output_message = ignoreJpegMessage;
  decode.failure.manager.emit_message = warnJpeg;
  decode.watch.wanted = &wanted;
  if (!runJpeg(decode)) return std::nullopt;
  return decode.folding->take();
}

}  // namespace lumora::decoding
