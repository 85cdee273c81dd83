#include "platform/gfx/texture_cache.h"

#include "platform/storage/files.h"

namespace lumora {
namespace {

/// Enough for every picture of the screen just left, which is the likeliest to be opened again.
constexpr std::size_t kSpareBytes = 24U << 20U;
/// Games draw one of a few scenes that fill the whole screen, anew for each round, so pictures of
/// that size are kept; a larger one, which only a data file could name, would push dozens of others
/// out.
constexpr std::size_t kLargestSpare = 8U << 20U;

std::size_t bytesOf(const Texture& texture) {
  return sizeof(Pixel) * texture.width() * texture.height();
}

}  // namespace

TextureCache::TextureCache(Files& files) : files_(files) {
  files.onInvalidatedAll(Owner::process(), [this](const Files::SharedNames& names) {
    // A cache holds a few hundred pictures, and one invalidation may name thousands of files.
    std::erase_if(entries_, [&](const auto& entry) {
      return std::ranges::binary_search(*names, entry.first);
    });
  });
}

TexturePtr TextureCache::find(const std::string& path) {
  if (const auto cached = entries_.find(path); cached != entries_.end()) {
    cached->second.lastUse = ++uses_;
    return cached->second.texture;
  }

  const auto bytes = files_.read(path);
  auto image = bytes ? decodeImage(*bytes) : std::nullopt;
  if (!image) return nullptr;

  trim();
  auto texture = std::make_shared<Texture>(std::move(*image));
  entries_[path] = {texture, ++uses_};
  return texture;
}

TexturePtr TextureCache::builtIn(const std::string& path) {
  if (auto texture = find(path)) return texture;
  files_.reportMissingAsset(path);
  return std::make_shared<Texture>(Image(1, 1));
}

void TextureCache::trim() {
  std::vector<decltype(entries_)::iterator> spare;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    if (entry->second.texture.use_count() == 1) spare.push_back(entry);
  }
  std::ranges::sort(spare, std::greater(), [](auto entry) { return entry->second.lastUse; });

  std::size_t kept = 0;
  for (const auto entry : spare) {
    const std::size_t bytes = bytesOf(*entry->second.texture);
    if (bytes > kLargestSpare || kept + bytes > kSpareBytes) {
      entries_.erase(entry);
    } else {
      kept += bytes;
    }
  }
}

}  // namespace lumora
