#include "packets/store_pictures.h"

#include <utility>

#include "frame/addresses.h"
#include "frame/look.h"
#include "frame/motions.h"
#include "platform/core/log.h"
#include "platform/core/task_pool.h"
#include "platform/gfx/texture_cache.h"
#include "platform/net/http_client.h"
#include "platform/net/url.h"
#include "platform/runtime.h"
#include "platform/scene/sprite.h"
#include "platform/storage/files.h"

namespace lumora {
namespace {

/// More than the banner can show. A few bytes of PNG can unfold into far more than that.
constexpr int kMostPixels = 1536 * 768;

Image thinnedOut(Image image) {
  int step = 1;
  while ((image.width / step) * (image.height / step) > kMostPixels) ++step;
  if (step == 1) return image;

  Image smaller(image.width / step, image.height / step);
  for (int y = 0; y < smaller.height; ++y) {
    for (int x = 0; x < smaller.width; ++x) smaller.at(x, y) = image.at(x * step, y * step);
  }
  return smaller;
}

}  // namespace

StorePictures::StorePictures() {
  debugLog("create downloader");
  debugLog("create listener on progress");
  debugLog("create listener on success");
}

void StorePictures::downloadIcon(const std::string& path, Source source, Owner owner,
                                 Receiver receiver) {
  const auto [found, isNew] = entries_.try_emplace(path);
  Entry& entry = found->second;
  if (entry.texture) {
    runtime().mainQueue().post(std::move(owner), [receiver = std::move(receiver),
                                                  texture = entry.texture] { receiver(texture); });
    return;
  }
  entry.waiting.emplace_back(std::move(owner), std::move(receiver));
  if (isNew) runtime().mainQueue().post(lifetime_.owner(), [=, this] { fetch(path, source); });
}

void StorePictures::fetch(const std::string& path, Source source) {
  if (!isSafeRelativePath(path)) return debugLog("error %s: %s", path.c_str(), "unsafe path");

  if (source == Source::deviceOrServer && runtime().files().exists(path)) {
    const std::string picture = loadablePicture(path);
    if (picture != path) debugLog("icon not found: %s", path.c_str());
    return deliver(path, runtime().textures().builtIn(picture));
  }
  runtime().http().send(
      lifetime_.owner(), {urlOf(addresses().store, path)},
      [this, path](HttpResponse response) {
        if (response.ok()) {
          return onIconDownloaded(path, std::move(response.body));
        }
        debugLog("error %s: %s", path.c_str(), response.error.c_str());
      },
      [path](uint64_t received, uint64_t expected) {
        debugLog("progress %s: %f", path.c_str(), percentage(received, expected));
      });
}

void StorePictures::onIconDownloaded(const std::string& path, std::string bytes) {
  debugLog("success %s", path.c_str());
  const auto image = std::make_shared<std::optional<Image>>();
  runtime().tasks().run(
      lifetime_.owner(),
      [image, bytes = std::move(bytes), wanted = lifetime_.owner()] {
        if (wanted.alive()) *image = decodeImage(bytes);
        if (*image) *image = thinnedOut(std::move(**image));
      },
      [this, path, image] {
        if (!*image) return debugLog("cannot create image");
        deliver(path, std::make_shared<Texture>(std::move(**image)));
      });
}

void StorePictures::deliver(const std::string& path, TexturePtr texture) {
  Entry& entry = entries_[path];
  entry.texture = std::move(texture);
  for (const auto& [owner, receiver] : std::exchange(entry.waiting, {})) {
    if (owner.alive()) receiver(entry.texture);
  }
}

StoreIcon::StoreIcon(StorePictures& pictures, std::string path, Size size)
    : Node(size), pictures_(pictures), path_(std::move(path)) {
  setAnchor(anchor::kCentre);
}

void StoreIcon::load() {
  if (std::exchange(requested_, true)) return;
  pictures_.downloadIcon(
      path_, StorePictures::Source::deviceOrServer, owner(), [this](const TexturePtr& texture) {
        texture_ = texture;
        auto* sprite = add<Sprite>({.at = size().centre(), .name = "icon"}, texture, path_);
        sprite->stretchTo(size());
        appear(sprite);
      });
}

}  // namespace lumora
