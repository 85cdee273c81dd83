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

bool isPlausiblePng(std::string_view bytes) {
  return bytes.size() >= 24 && bytes.starts_with("\x89PNG") && bytes.substr(12, 4) == "IHDR" &&
         plausible(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

bool isPlausibleJpeg(std::string_view bytes) {
  if (!bytes.starts_with("\xFF\xD8")) return false;
  // Segments are a marker and a length; the baseline, extended and progressive frames give the
  // size.
  for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = bigEndian(bytes, at, 2);
    if (marker >= 0xFFC0 && marker <= 0xFFC2) {
      return plausible(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
    }
    const bool isTableOrNote = marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD ||
                               (marker >= 0xFFE0 && marker <= 0xFFFE);
    if (!isTableOrNote) return false;
  }
  return false;
}

SdlSurface decode(std::string_view bytes) {
  const char* type = isPlausiblePng(bytes) ? "PNG" : isPlausibleJpeg(bytes) ? "JPG" : nullptr;
  if (type == nullptr) return {nullptr, SDL_FreeSurface};
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return {IMG_LoadTyped_RW(source, SDL_TRUE, type), SDL_FreeSurface};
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

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes) {
  SdlSurface surface = decode(bytes);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;

  Image image(surface->w, surface->h);
  const auto* source = static_cast<const Pixel*>(surface->pixels);
  const std::size_t stride = surface->pitch / sizeof(Pixel);
  for (int y = 0; y < image.height; ++y, source += stride) {
    std::transform(source, source + image.width, &image.at(0, y), premultiplied);
  }
  return image;
}

std::string encodePng(const Image& image) {
  // The surface only borrows the pixels, and saving only reads them.
  const SdlSurface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::string bytes;
  SDL_RWops stream{};
  stream.write = appendToString;
  stream.hidden.unknown.data1 = &bytes;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) return {};
  return bytes;
}

}  // namespace lumora
