#include "platform/gfx/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace lumora {
namespace {

constexpr std::uint32_t kLongestSide = 4096;

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(at, length)) {
    value = value << 8 | static_cast<std::uint8_t>(byte);
  }
  return value;
}

bool plausible(std::uint32_t width, std::uint32_t height) {
  return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide;
}

/// What the header of a PNG or JPEG says: the kind of file and the size of the picture.
struct Header {
  const char* type = nullptr;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

std::optional<Header> pngHeader(std::string_view bytes) {
  if (bytes.size() < 24 || !bytes.starts_with("\x89PNG") || bytes.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  return Header{"PNG", bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

std::optional<Header> jpegHeader(std::string_view bytes) {
  if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
  // Segments are a marker and a length; the baseline, extended and progressive frames give the
  // size.
  for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = bigEndian(bytes, at, 2);
    if (marker >= 0xFFC0 && marker <= 0xFFC2) {
      return Header{"JPG", bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    }
    const bool isTableOrNote = marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD ||
                               (marker >= 0xFFE0 && marker <= 0xFFFE);
    if (!isTableOrNote) return std::nullopt;
  }
  return std::nullopt;
}

std::optional<Header> plausibleHeader(std::string_view bytes) {
  auto header = pngHeader(bytes);
  if (!header) header = jpegHeader(bytes);
  if (!header || !plausible(header->width, header->height)) return std::nullopt;
  return header;
}

/// SDL keeps the message of the last failure for each thread, and frees it only in threads that it
/// started itself. A worker that decodes frees it as it ends.
void freeFailureAtThreadEnd() {
  struct Freed {
    Freed() = default;
    Freed(const Freed&) = delete;
    Freed& operator=(const Freed&) = delete;
    ~Freed() { SDL_TLSCleanup(); }
  };
  static thread_local const Freed freed;
}

SdlSurface decode(std::string_view bytes) {
  freeFailureAtThreadEnd();
  const auto header = plausibleHeader(bytes);
  if (!header) return {nullptr, SDL_FreeSurface};
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return {IMG_LoadTyped_RW(source, SDL_TRUE, header->type), SDL_FreeSurface};
}

Pixel premultiplied(Pixel pixel) {
  if (pixel.alpha == 255) return pixel;
  const auto scale = [&](std::uint8_t channel) {
    return static_cast<std::uint8_t>((channel * pixel.alpha + 127) / 255);
  };
  return {scale(pixel.red), scale(pixel.green), scale(pixel.blue), pixel.alpha};
}

std::size_t appendToString(SDL_RWops* stream, const void* data, std::size_t size,
                           std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

/// The pixels of the picture scaled down, or kept, to what it is shown at.
std::pair<int, int> shrunkTo(int width, int height, ShownSize shown) {
  const auto side = [](int own, int wanted) { return std::clamp(wanted, 1, own); };
  if (!shown.keepsShape) return {side(width, shown.width), side(height, shown.height)};
  const double scale = std::min(
      {1.0, static_cast<double>(shown.width) / width, static_cast<double>(shown.height) / height});
  return {side(width, static_cast<int>(std::lround(width * scale))),
          side(height, static_cast<int>(std::lround(height * scale)))};
}

Image copied(const SDL_Surface& surface) {
  Image image(surface.w, surface.h);
  const auto* source = static_cast<const Pixel*>(surface.pixels);
  const std::size_t stride = surface.pitch / sizeof(Pixel);
  for (int y = 0; y < image.height; ++y, source += stride) {
    std::transform(source, source + image.width, &image.at(0, y), premultiplied);
  }
  return image;
}

/// Each pixel of the result is the mean of the pixels of the surface that it covers.
Image averaged(const SDL_Surface& surface, int width, int height) {
  if (width == surface.w && height == surface.h) return copied(surface);
  std::vector<int> column(surface.w);
  for (int x = 0; x < surface.w; ++x) {
    column[x] = static_cast<int>(static_cast<std::int64_t>(x) * width / surface.w);
  }
  Image image(width, height);
  struct Sum {
    std::uint32_t red = 0, green = 0, blue = 0, alpha = 0, count = 0;
  };
  std::vector<Sum> sums(width);
  int y = 0;
  for (int row = 0; row < height; ++row) {
    std::ranges::fill(sums, Sum{});
    const int end = static_cast<int>(static_cast<std::int64_t>(row + 1) * surface.h / height);
    for (; y < end; ++y) {
      const auto* source =
          reinterpret_cast<const Pixel*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                         static_cast<std::ptrdiff_t>(y) * surface.pitch);
      for (int x = 0; x < surface.w; ++x) {
        const Pixel pixel = premultiplied(source[x]);
        Sum& sum = sums[column[x]];
        sum.red += pixel.red;
        sum.green += pixel.green;
        sum.blue += pixel.blue;
        sum.alpha += pixel.alpha;
        ++sum.count;
      }
    }
    for (int x = 0; x < width; ++x) {
      const Sum& sum = sums[x];
      const auto mean = [&](std::uint32_t total) {
        return static_cast<std::uint8_t>((total + sum.count / 2) / std::max(sum.count, 1U));
      };
      image.at(x, row) = {mean(sum.red), mean(sum.green), mean(sum.blue), mean(sum.alpha)};
    }
  }
  return image;
}

Pixel unpremultiplied(Pixel pixel) {
  if (pixel.alpha == 255 || pixel.alpha == 0) return pixel;
  const auto scale = [&](std::uint8_t channel) {
    return static_cast<std::uint8_t>(
        std::min(255, (channel * 255 + pixel.alpha / 2) / pixel.alpha));
  };
  return {scale(pixel.red), scale(pixel.green), scale(pixel.blue), pixel.alpha};
}

SdlSurface decodeToRgba(std::string_view bytes) {
  SdlSurface surface = decode(bytes);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  return surface;
}

}  // namespace

std::optional<std::pair<int, int>> claimedSize(std::string_view bytes) {
  const auto header = plausibleHeader(bytes);
  if (!header) return std::nullopt;
  return std::pair(static_cast<int>(header->width), static_cast<int>(header->height));
}

std::optional<Image> decodeImage(std::string_view bytes) {
  const SdlSurface surface = decodeToRgba(bytes);
  if (!surface) return std::nullopt;
  return copied(*surface);
}

std::optional<Image> decodeImage(std::string_view bytes, ShownSize shown) {
  const SdlSurface surface = decodeToRgba(bytes);
  if (!surface) return std::nullopt;
  const auto [width, height] = shrunkTo(surface->w, surface->h, shown);
  return averaged(*surface, width, height);
}

std::string encodePng(const Image& image) {
  // A file holds colours as they are, not multiplied by alpha.
  std::vector<Pixel> pixels(image.pixels.size());
  std::ranges::transform(image.pixels, pixels.begin(), unpremultiplied);
  // The surface only borrows the pixels, and saving only reads them.
  const SdlSurface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32,
                                         image.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::string bytes;
  SDL_RWops stream{};
  stream.write = appendToString;
  stream.hidden.unknown.data1 = &bytes;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) return {};
  return bytes;
}

}  // namespace lumora
