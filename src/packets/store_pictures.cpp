#include "packets/store_pictures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/addresses.h"
#include "frame/motions.h"
#include "platform/core/log.h"
#include "platform/core/task_pool.h"
#include "platform/gfx/draw_list.h"
#include "platform/gfx/texture_cache.h"
#include "platform/net/http_client.h"
#include "platform/net/url.h"
#include "platform/runtime.h"
#include "platform/scene/director.h"
#include "platform/scene/sprite.h"
#include "platform/storage/files.h"

namespace lumora {
namespace {

/// How often a shown picture checks whether it has gone far out of view.
constexpr Seconds kViewCheck = 1s;

ShownSize larger(ShownSize a, ShownSize b) {
  return {std::max(a.width, b.width), std::max(a.height, b.height), a.keepsShape || b.keepsShape};
}

struct Decoded {
  std::optional<Image> image;
  std::string kept;
};

}  // namespace

StorePictures::StorePictures() {
  debugLog("create downloader");
  debugLog("create listener on progress");
  debugLog("create listener on success");
}

void StorePictures::downloadIcon(const std::string& path, Source source, ShownSize shown,
                                 Owner owner, Receiver receiver) {
  Entry& entry = entries_[path];
  entry.shown = larger(entry.shown, shown);
  if (const TexturePtr texture = entry.texture.lock()) {
    runtime().mainQueue().post(std::move(owner),
                               [receiver = std::move(receiver), texture] { receiver(texture); });
    return;
  }
  if (entry.fetched && !entry.busy && entry.kept.empty()) return;  // It could not be had.

  entry.waiting.emplace_back(std::move(owner), std::move(receiver));
  if (std::exchange(entry.busy, true)) return;
  if (!entry.kept.empty()) return onIconDownloaded(path, entry.kept);
  entry.fetched = true;
  runtime().mainQueue().post(lifetime_.owner(), [=, this] { fetch(path, source); });
}

void StorePictures::fetch(const std::string& path, Source source) {
  if (!isSafeRelativePath(path)) {
    debugLog("error %s: %s", path.c_str(), "unsafe path");
    return fail(path);
  }

  if (source == Source::deviceOrServer && runtime().files().exists(path)) {
    // An installed packet's icon came from the store too, and is read like one.
    return onIconDownloaded(path, runtime().files().read(path).value_or(""), true);
  }
  runtime().http().send(
      lifetime_.owner(), {urlOf(addresses().store, path)},
      [this, path](HttpResponse response) {
        if (response.ok()) {
          debugLog("success %s", path.c_str());
          return onIconDownloaded(path, std::move(response.body));
        }
        debugLog("error %s: %s", path.c_str(), response.error.c_str());
        fail(path);
      },
      [path](uint64_t received, uint64_t expected) {
        debugLog("progress %s: %f", path.c_str(), percentage(received, expected));
      });
}

void StorePictures::onIconDownloaded(const std::string& path, std::string bytes, bool onDevice) {
  const auto decoded = std::make_shared<Decoded>();
  runtime().tasks().run(
      lifetime_.owner(),
      [decoded, bytes = std::move(bytes), shown = entries_[path].shown,
       wanted = lifetime_.owner()]() mutable {
        if (!wanted.alive()) return;
        decoded->image = decodeImage(bytes, shown);
        if (!decoded->image) return;
        std::string small = encodePng(*decoded->image);
        decoded->kept =
            small.empty() || bytes.size() <= small.size() ? std::move(bytes) : std::move(small);
      },
      [this, path, decoded, onDevice] {
        Entry& entry = entries_[path];
        entry.busy = false;
        if (decoded->image) {
          entry.kept = std::move(decoded->kept);
          return deliver(path, std::make_shared<Texture>(std::move(*decoded->image)));
        }
        if (!onDevice) {
          debugLog("cannot create image");
          return fail(path);
        }
        debugLog("icon not found: %s", path.c_str());
        deliver(path, runtime().textures().builtIn("temp.png"));
      });
}

void StorePictures::deliver(const std::string& path, const TexturePtr& texture) {
  Entry& entry = entries_[path];
  entry.texture = texture;
  for (const auto& [owner, receiver] : std::exchange(entry.waiting, {})) {
    if (owner.alive()) receiver(texture);
  }
}

void StorePictures::fail(const std::string& path) {
  Entry& entry = entries_[path];
  entry.busy = false;
  entry.waiting.clear();
}

StoreIcon::StoreIcon(StorePictures& pictures, std::string path, Size size, StorePictureLook look)
    : Node(size), pictures_(pictures), path_(std::move(path)), look_(look) {
  setAnchor(anchor::kCentre);
}

void StoreIcon::load() {
  pinned_ = true;
  if (!requested_) {
    request({static_cast<int>(std::ceil(width())), static_cast<int>(std::ceil(height())),
             look_.keepsShape});
  }
}

void StoreIcon::draw(const Brush& brush) {
  // A screen that flips in is drawn squeezed, and its pictures would be decoded as slivers.
  if (requested_ || runtime().director().isChanging()) return;
  const Size pixels = brush.transform(box()).size * brush.list.pixelsPerPoint();
  request({static_cast<int>(std::ceil(pixels.width)), static_cast<int>(std::ceil(pixels.height)),
           look_.keepsShape});
}

void StoreIcon::request(ShownSize shown) {
  requested_ = true;
  pictures_.downloadIcon(path_, look_.source, shown, owner(),
                         [this](const TexturePtr& texture) { show(texture); });
}

void StoreIcon::show(const TexturePtr& texture) {
  texture_ = texture;
  if (look_.keepsShape) {
    add<Sprite>({.at = size().centre(), .scale = texture->size().scaleToFit(size())}, texture,
                path_);
  } else {
    auto* sprite = add<Sprite>({.at = size().centre(), .name = "icon"}, texture, path_);
    sprite->stretchTo(size());
    appear(sprite);
  }
  if (!pinned_) {
    schedule("let go", kViewCheck, [this] {
      if (isFarOutOfView()) letGo();
    });
  }
}

void StoreIcon::letGo() {
  unschedule("let go");
  removeChildren();
  texture_.reset();
  requested_ = false;  // Its next drawing asks again.
}

}  // namespace lumora
