#include "platform/gfx/texture_cache.h"

#include <algorithm>

#include "platform/core/task_pool.h"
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
    ++fileChanges_;
    std::erase_if(entries_, [&](const auto& entry) {
      return std::ranges::binary_search(*names, entry.first);
    });
    forgetHeaders(
        [&](const std::string& path) { return std::ranges::binary_search(*names, path); });
  });
}

TexturePtr TextureCache::find(const std::string& path) {
  if (const auto cached = entries_.find(path); cached != entries_.end()) {
    cached->second.lastUse = ++uses_;
    return cached->second.texture;
  }

  auto image = decodeShipped(path);
  if (!image) {
    entries_[path] = {nullptr, ++uses_};
    return nullptr;
  }

  auto texture = std::make_shared<Texture>(std::move(*image));
  keep(path, texture);
  return texture;
}

std::optional<Image> TextureCache::decodeShipped(const std::string& path) const {
  // What came from a server is decoded only as an OutsidePicture, at the size it is shown at, and
  // never whole: a name that a download shadows is drawn here as the app ships it.
  const auto file = files_.builtInPath(path);
  const auto bytes = file ? readFile(*file) : std::nullopt;
  return bytes ? decodeImage(*bytes) : std::nullopt;
}

void TextureCache::keep(const std::string& path, TexturePtr texture) {
  trim();
  entries_[path] = {std::move(texture), ++uses_};
}

void TextureCache::prepare(TaskPool& worker, std::vector<std::string> paths, Owner owner,
                           std::function<void()> ready) {
  std::ranges::sort(paths);
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  std::erase_if(paths, [&](const std::string& path) { return entries_.contains(path); });
  using Decoded = std::vector<std::pair<std::string, std::optional<Image>>>;
  const auto decoded = std::make_shared<Decoded>();
  worker.run(
      Owner::process(),
      [this, decoded, paths = std::move(paths)] {
        for (const std::string& path : paths) {
          // A downloaded picture is decoded where it is drawn; its header lays it out.
          if (downloaded(path)) continue;
          decoded->emplace_back(path, decodeShipped(path));
        }
      },
      [this, decoded, changesBefore = fileChanges_, owner = std::move(owner),
       ready = std::move(ready)] {
        // Pixels read before a file changed are not those that its name now stands for.
        for (auto& [path, image] : changesBefore == fileChanges_ ? *decoded : Decoded()) {
          if (entries_.contains(path)) continue;
          if (image) {
            keep(path, std::make_shared<Texture>(std::move(*image)));
          } else {
            entries_[path] = {nullptr, ++uses_};
          }
        }
        if (owner.alive()) ready();
      });
}

std::optional<Size> TextureCache::claimedSize(const std::string& path) {
  return headerOf(path).claimed;
}

std::optional<TextureCache::Downloaded> TextureCache::downloaded(const std::string& path) {
  return headerOf(path).downloaded;
}

TextureCache::Header TextureCache::headerOf(const std::string& path) {
  std::uint64_t readSince = 0;
  {
    const std::scoped_lock lock(sizesMutex_);
    if (const auto known = headers_.find(path); known != headers_.end()) return known->second;
    readSince = headerChanges_;
  }
  Header header;
  if (const auto file = files_.fullPath(path)) {
    FileSource source(file->string());
    if (const auto pixels = lumora::claimedSize(source)) {
      header.claimed = Size{static_cast<float>(pixels->first), static_cast<float>(pixels->second)};
    }
    if (file != files_.builtInPath(path)) header.downloaded = Downloaded{*file, header.claimed};
  }
  const std::scoped_lock lock(sizesMutex_);
  // A file that changed while its header was read on a worker is read again when next asked.
  if (headerChanges_ == readSince) headers_[path] = header;
  return header;
}

void TextureCache::forgetHeaders(const std::function<bool(const std::string&)>& changed) {
  const std::scoped_lock lock(sizesMutex_);
  ++headerChanges_;
  std::erase_if(headers_, [&](const auto& header) { return changed(header.first); });
}

void TextureCache::forget(const std::string& path) {
  ++fileChanges_;
  entries_.erase(path);
  forgetHeaders([&](const std::string& known) { return known == path; });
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
    const std::size_t bytes = entry->second.texture ? bytesOf(*entry->second.texture) : 0;
    if (bytes > kLargestSpare || kept + bytes > kSpareBytes) {
      entries_.erase(entry);
    } else {
      kept += bytes;
    }
  }
}

}  // namespace lumora
