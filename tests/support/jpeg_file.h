#pragma once

#include <functional>
#include <string>

namespace lumora::test {

/// How many inks each pixel of a JPEG has: grey, red green and blue, or Adobe's inverted CMYK.
enum class JpegInks { grey = 1, colour = 3, cmyk = 4 };

/// A JPEG of `width` x `height` at quality 95, as libjpeg writes one, with the bytes of each row
/// from `fill` (one byte an ink, pixel after pixel).
std::string jpegFile(int width, int height, JpegInks inks, bool progressive,
                     const std::function<void(int y, unsigned char* row)>& fill);

/// A sequential colour JPEG, as `jpegFile` writes one, whose three components come each in a scan
/// of its own.
std::string jpegFileInSeparateScans(int width, int height,
                                    const std::function<void(int y, unsigned char* row)>& fill);

/// A flat grey progressive JPEG of `side` x `side` whose last scan, which refines every
/// coefficient of every block, comes `extraScans` times more. Each takes a few bytes, and as long
/// to decode as any scan over the whole picture.
std::string slowJpeg(int side, int extraScans);

/// The costliest JPEGs to decode for their pixels, both of noise at quality 100: a progressive
/// grey one whose coefficients come a bit at a time, in 39 refinement scans, and a colour one of a
/// single scan in arithmetic coding.
std::string refinedNoiseJpeg(int side);
std::string arithmeticNoiseJpeg(int side);

}  // namespace lumora::test
