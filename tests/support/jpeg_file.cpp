/*
 * Makes JPEGs in memory with libjpeg. One function sets up the compressor, lets its caller's
 * `shape` change the settings and asks `fill` for each row in turn; most pictures differ just in
 * those two callbacks. The one with repeated scans is made from a finished file instead, by
 * copying the bytes of its last scan.
 */
#include "support/jpeg_file.h"

// libjpeg's header expects these to be there already.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace lumora::test {

namespace {

std::string written(int width, int height, JpegInks inks,
                    const std::function<void(jpeg_compress_struct& info)>& shape,
                    const std::function<void(int y, unsigned char* row)>& fill) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // Given a null buffer, libjpeg allocates one and replaces it as the picture grows. Pointer and
  // size hold their final values only after jpeg_finish_compress.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = static_cast<int>(inks);
  info.in_color_space = inks == JpegInks::grey   ? JCS_GRAYSCALE
                        : inks == JpegInks::cmyk ? JCS_CMYK
                                                 : JCS_RGB;
  jpeg_set_defaults(&info);  // CMYK is written with Adobe's marker.
  jpeg_set_quality(&info, 95, TRUE);
  // Comes after the defaults and the quality, so that what it sets wins, and before the start,
  // when libjpeg checks the scan script and fixes the coding.
  shape(info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * info.input_components);
  for (int y = 0; y < height; ++y) {
    fill(y, row.data());
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);  // NOLINT(cppcoreguidelines-no-malloc): libjpeg allocated it.
  return bytes;
}

/// Bytes that look like nothing, the same at every call.
void fillWithNoise(unsigned state, unsigned char* row, std::size_t count) {
  for (std::size_t at = 0; at < count; ++at) {
    state = state * 1664525U + 1013904223U;
    // The top byte is used because the low bits of such a generator repeat after a short period.
    row[at] = static_cast<unsigned char>(state >> 24U);
  }
}

}  // namespace

std::string jpegFile(int width, int height, JpegInks inks, bool progressive,
                     const std::function<void(int y, unsigned char* row)>& fill) {
  return written(
      width, height, inks,
      [&](jpeg_compress_struct& info) {
        if (progressive) jpeg_simple_progression(&info);
      },
      fill);
}

std::string jpegFileInSeparateScans(int width, int height,
                                    const std::function<void(int y, unsigned char* row)>& fill) {
  // Each entry names one component and sends its coefficients 0 to 63 at full precision. The array
  // is static, as libjpeg keeps just the pointer and reads it after the callback has returned.
  static const std::array<jpeg_scan_info, 3> scans = {
      {{1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}}};
  return written(
      width, height, JpegInks::colour,
      [](jpeg_compress_struct& info) {
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
      },
      fill);
}

std::string slowJpeg(int side, int extraScans) {
  const std::string honest =
      jpegFile(side, side, JpegInks::grey, true,
               [&](int, unsigned char* row) { std::fill_n(row, side, 128); });
  const std::size_t end = honest.size() - 2;  // Before the marker that ends the picture.
  // FF DA starts a scan. It cannot occur inside the coded data, where a zero byte follows each FF
  // that is data, so the last match is the last scan's header. The Huffman table for that scan
  // stands before it and stays in force, so the copies need none of their own.
  const std::size_t lastScan = honest.rfind("\xFF\xDA");
  std::string slow = honest.substr(0, end);
  slow.reserve(end + (end - lastScan) * extraScans + 2);
  for (int scan = 0; scan < extraScans; ++scan) slow.append(honest, lastScan, end - lastScan);
  return slow + honest.substr(end);
}

std::string refinedNoiseJpeg(int side) {
  // The DC coefficient, then two bands of the others, each sent from its top bit to its lowest,
  // one bit a scan.
  std::vector<jpeg_scan_info> scans;
  constexpr int kTopBit = 9;
  scans.push_back({1, {0}, 0, 0, 0, kTopBit});
  // The last two numbers are the bit reached so far and the one to send now, so each scan takes up
  // where the one before ended, down to 1, 0.
  for (int bit = kTopBit; bit > 0; --bit) scans.push_back({1, {0}, 0, 0, bit, bit - 1});
  // A progressive scan may not mix the DC coefficient with the others, hence the separate scan for
  // it above.
  for (const auto& [first, last] : {std::pair{1, 5}, std::pair{6, 63}}) {
    scans.push_back({1, {0}, first, last, 0, kTopBit});
    for (int bit = kTopBit; bit > 0; --bit) scans.push_back({1, {0}, first, last, bit, bit - 1});
  }
  return written(
      side, side, JpegInks::grey,
      [&](jpeg_compress_struct& info) {
        // Replaces the 95 set before this callback. At 100 every quantisation step is 1, so little
        // of the noise is rounded away.
        jpeg_set_quality(&info, 100, TRUE);
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
      },
      [&](int y, unsigned char* row) { fillWithNoise(y, row, side); });
}

std::string arithmeticNoiseJpeg(int side) {
  return written(
      side, side, JpegInks::colour,
      [](jpeg_compress_struct& info) {
        jpeg_set_quality(&info, 100, TRUE);
        info.arith_code = TRUE;
      },
      [&](int y, unsigned char* row) { fillWithNoise(y, row, side * 3U); });
}

}  // namespace lumora::test
