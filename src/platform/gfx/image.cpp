/*
 * Decodes PNG and JPEG bytes whole through SDL_image, and encodes images as PNG in memory.
 * Decoding goes from a header check to a surface, to RGBA order, to an Image with premultiplied
 * colours; encoding undoes the premultiplying first. A failed decoding step leaves a null surface,
 * which ends as nullopt.
 */
#include "platform/gfx/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "platform/gfx/decoding.h"

namespace lumora {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// SDL keeps the message of the last failure for each thread, and frees it only in threads that it
/// started itself. A worker that decodes frees it as it ends.
void freeFailureAtThreadEnd() {
  struct Freed {
    Freed() = default;
    Freed(const Freed&) = delete;
    Freed& operator=(const Freed&) = delete;
    ~Freed() { SDL_TLSCleanup(); }
  };
  // Constructed at a thread's first decode, so its destructor runs as that thread ends; later
  // calls do nothing.
  static thread_local const Freed freed;
}

SdlSurface decode(std::string_view bytes) {
  freeFailureAtThreadEnd();
  if (!claimedSize(bytes)) return {nullptr, SDL_FreeSurface};
  // Past the header check the bytes are a PNG or a JPEG, so what is not the one is the other.
  const char* type = bytes.starts_with("\x89PNG") ? "PNG" : "JPG";
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return {IMG_LoadTyped_RW(source, SDL_TRUE, type), SDL_FreeSurface};
}

std::size_t appendToString(SDL_RWops* stream, const void* data, std::size_t size,
                           std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  // SDL expects the number of objects written, not of bytes.
  return count;
}

Image copied(const SDL_Surface& surface) {
  Image image(surface.w, surface.h);
  const auto* source = static_cast<const Pixel*>(surface.pixels);
  // Rows may be padded, so the step between them comes from the pitch, not the width.
  const std::size_t stride = surface.pitch / sizeof(Pixel);
  for (int y = 0; y < image.height; ++y, source += stride) {
    std::transform(source, source + image.width, &image.at(0, y), decoding::premultiplied);
  }
  return image;
}

// Rounds to the nearest value: 100 at alpha 128 gives (25500 + 64) / 128 = 199. Alpha 0 would
// divide by zero, and the cap holds a channel larger than its alpha at 255.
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
    // The new surface is made before reset frees the old one; if that fails, the result is null.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  return surface;
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes) {
  const SdlSurface surface = decodeToRgba(bytes);
  if (!surface) return std::nullopt;
  return copied(*surface);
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
  // SDL_FALSE keeps SDL from closing the stream, which lives on the stack and has no close
  // function.
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) return {};
  return bytes;
}

}  // namespace lumora
