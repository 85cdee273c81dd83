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

}  // namespace lumora::test
