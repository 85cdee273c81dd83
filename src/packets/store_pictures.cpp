#include "packets/store_pictures.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "frame/addresses.h"
#include "frame/motions.h"
#include "platform/core/log.h"
#include "platform/core/task_pool.h"
#include "platform/gfx/texture_cache.h"
#include "platform/net/http_client.h"
#include "platform/net/url.h"
#include "platform/runtime.h"
#include "platform/scene/view.h"
#include "platform/storage/files.h"

namespace lumora {
namespace {

constexpr const char* kStandIn = "temp.png";
/// A picture's file up to this size is kept as it came; a larger one is worth decoding once to
/// keep a smaller file of it.
constexpr std::size_t kKeptAsItCame = 16U << 10U;
/// What the pictures that no place shows may hold, some screens of the list's icons.
constexpr std::size_t kUnshownBudget = 8U << 20U;
/// How often a place that shows a picture looks whether it is still near the view.
constexpr Seconds kViewCheck = 1s;

/// The fewest pixels of a picture of `claimed` that still cover `place` on both sides.
ShownSize covering(Size claimed, Size place) {
  const float scale =
      std::min(1.0F, std::max(place.width / claimed.width, place.height / claimed.height));
  return {static_cast<int>(std::ceil(claimed.width * scale)),
          static_cast<int>(std::ceil(claimed.height * scale))};
}

}  // namespace

StorePictures::StorePictures(Size largestPlace) : largestPlace_(largestPlace) {
  debugLog("create downloader");
  debugLog("create listener on progress");
  debugLog("create listener on success");
}

void StorePictures::downloadIcon(const std::string& path, Source source, Size place, Owner owner,
                                 Receiver receiver) {
  Entry& entry = entries_[path];
  entry.lastAsked = ++asks_;
  if (entry.picture || entry.standsIn) {
    // Held for the place until it has it, so that no trim lets it go in between.
    runtime().mainQueue().post(std::move(owner),
                               [picture = entry.picture, receiver = std::move(receiver)] {
                                 receiver(picture ? &*picture : nullptr);
                               });
    return;
  }
  if (entry.fetched && !entry.busy) return;  // It could not be had.

  entry.waiting.emplace_back(std::move(owner), std::move(receiver));
  if (std::exchange(entry.busy, true)) return;
  entry.fetched = true;
  runtime().mainQueue().post(lifetime_.owner(), [=, this] { fetch(path, source, place); });
}

void StorePictures::fetch(const std::string& path, Source source, Size place) {
  if (!isSafeRelativePath(path)) {
    debugLog("error %s: %s", path.c_str(), "unsafe path");
    return fail(path);
  }

  if (source == Source::deviceOrServer && runtime().files().exists(path)) {
    // An installed packet's icon came from the store too, and is decoded from its file as it is
    // drawn.
    Entry& entry = entries_[path];
    entry.picture = OutsidePicture::downloaded(path);
    if (!entry.picture) {
      debugLog("icon not found: %s", path.c_str());
      entry.standsIn = true;
    }
    return deliver(path);
  }
  runtime().http().send(
      lifetime_.owner(), {.url = urlOf(addresses().store, path), .urgency = Urgency::background},
      [this, path, place](HttpResponse response) {
        if (response.ok()) {
          debugLog("success %s", path.c_str());
          return onIconDownloaded(path, std::move(response.body), place);
        }
        debugLog("error %s: %s", path.c_str(), response.error.c_str());
        fail(path);
      },
      [path](uint64_t received, uint64_t expected) {
        debugLog("progress %s: %f", path.c_str(), percentage(received, expected));
      });
}

void StorePictures::onIconDownloaded(const std::string& path, std::string bytes, Size place) {
  const auto kept = std::make_shared<std::optional<PictureFromOutside>>();
  const auto keptBytes = std::make_shared<std::size_t>(0);
  const auto unwanted = std::make_shared<std::atomic<bool>>(false);
  const Size largest = Size{std::max(place.width, largestPlace_.width),
                            std::max(place.height, largestPlace_.height)} *
                       runtime().view().pixelsPerPoint();
  // Wanted while a place that asked for it is, and not once their screen retires as it leaves.
  std::vector<Owner> places;
  for (const auto& waiting : entries_[path].waiting) places.push_back(waiting.first);
  StillWanted wanted = [places = std::move(places), unwanted, list = lifetime_.owner()] {
    const bool still = list.alive() && std::ranges::any_of(places, [](const Owner& place) {
                         return place.alive();
                       });
    if (!still) *unwanted = true;
    return still;
  };
  runtime().decodings().run(
      lifetime_.owner(),
      [kept, keptBytes, bytes = std::move(bytes), largest, wanted = std::move(wanted)]() mutable {
        if (!wanted()) return;
        const auto claimed = claimedSize(bytes);
        if (!claimed) return;
        Size size{static_cast<float>(claimed->first), static_cast<float>(claimed->second)};
        if (bytes.size() > kKeptAsItCame) {
          const auto smaller = decodeImage(bytes, covering(size, largest), wanted);
          if (!smaller) return;
          std::string file = encodePng(*smaller);
          if (!file.empty() && file.size() < bytes.size()) {
            bytes = std::move(file);
            size = {static_cast<float>(smaller->width), static_cast<float>(smaller->height)};
          }
        }
        *keptBytes = bytes.size();
        *kept = PictureFromOutside::held(std::move(bytes), size);
      },
      [this, path, kept, keptBytes, unwanted] {
        if (*unwanted) {
          // Nobody was left to show it; whoever asks next has it fetched anew.
          entries_[path] = {};
          return;
        }
        if (!*kept) {
          debugLog("cannot create image");
          return fail(path);
        }
        Entry& entry = entries_[path];
        entry.picture = std::move(*kept);
        entry.heldBytes = *keptBytes;
        deliver(path);
        keepWithinBudget();
      });
}

void StorePictures::deliver(const std::string& path) {
  Entry& entry = entries_[path];
  entry.busy = false;
  for (const auto& [owner, receiver] : std::exchange(entry.waiting, {})) {
    if (owner.alive()) receiver(entry.picture ? &*entry.picture : nullptr);
  }
}

void StorePictures::fail(const std::string& path) {
  Entry& entry = entries_[path];
  entry.busy = false;
  entry.waiting.clear();
}

void StorePictures::letGoLater() {
  if (std::exchange(trimming_, true)) return;
  runtime().mainQueue().post(lifetime_.owner(), [this] {
    trimming_ = false;
    keepWithinBudget();
  });
}

bool StorePictures::isShown(const Entry& entry) const {
  // A place, or a decoding on the worker, holds the bytes too.
  return entry.picture && entry.picture->bytes.use_count() > 1;
}

std::size_t StorePictures::unshownBytes() const {
  std::size_t unshown = 0;
  for (const auto& [path, entry] : entries_) {
    if (!isShown(entry)) unshown += entry.heldBytes;
  }
  return unshown;
}

void StorePictures::keepWithinBudget() {
  std::size_t unshown = unshownBytes();
  if (unshown <= kUnshownBudget) return;
  std::vector<std::map<std::string, Entry>::iterator> unshownEntries;
  for (auto at = entries_.begin(); at != entries_.end(); ++at) {
    if (at->second.heldBytes > 0 && !isShown(at->second)) unshownEntries.push_back(at);
  }
  std::ranges::sort(unshownEntries, {}, [](const auto& at) { return at->second.lastAsked; });
  for (const auto& at : unshownEntries) {
    if (unshown <= kUnshownBudget) break;
    unshown -= at->second.heldBytes;
    if (at->second.picture->bytes->refused()) {
      // What did not decode is not decoded again: only its verdict stays.
      const Size claimed = at->second.picture->claimed;
      at->second.picture = PictureFromOutside::held({}, claimed);
      at->second.picture->bytes->refuse();
      at->second.heldBytes = 0;
    } else {
      entries_.erase(at);
    }
  }
}

StoreIcon::StoreIcon(StorePictures& pictures, std::string path, Size size, StorePictureLook look)
    : Node(size), pictures_(pictures), path_(std::move(path)), look_(look) {
  setAnchor(anchor::kCentre);
}

void StoreIcon::load() {
  if (std::exchange(requested_, true)) return;
  pictures_.downloadIcon(path_, look_.source, size(), owner(),
                         [this](const PictureFromOutside* picture) { show(picture); });
}

void StoreIcon::draw(const Brush& /*brush*/) {
  load();
}

TexturePtr StoreIcon::texture() const {
  const auto* picture = dynamic_cast<const OutsidePicture*>(shown_);
  if (shown_ == nullptr || (picture != nullptr && !picture->hasPixels())) return nullptr;
  return shown_->texture();
}

void StoreIcon::show(const PictureFromOutside* picture) {
  arrived_ = true;
  if (picture != nullptr) picture_ = *picture;
  schedule("let go", kViewCheck, [this] {
    if (isFarOutOfView()) letGo();
  });
  // The icon lets its picture go as a whole once far out of view, so the picture need not watch
  // for that itself as well.
  if (look_.keepsShape) {
    if (picture_) {
      const Size fitted = picture_->claimed * picture_->claimed.scaleToFit(size());
      auto* decoded = add<OutsidePicture>({.at = size().centre()}, *picture_, path_, "", fitted);
      decoded->keepPixels();
      shown_ = decoded;
    }
    return;
  }
  shown_ = showIn(*this, size().centre(), size());
  if (auto* decoded = dynamic_cast<OutsidePicture*>(shown_)) {
    decoded->keepPixels();
    // It fades in once there is something to see, and shows nothing until then.
    decoded->onFirstPixels([decoded] { appear(decoded); });
  } else {
    appear(shown_);
  }
}

void StoreIcon::letGo() {
  unschedule("let go");
  if (shown_ != nullptr) shown_->removeFromParent();
  shown_ = nullptr;
  picture_.reset();
  arrived_ = false;
  requested_ = false;
  pictures_.letGoLater();
}

Sprite* StoreIcon::showIn(Node& parent, Vec2 centre, Size size) const {
  if (!arrived_) return nullptr;
  if (picture_) {
    return parent.add<OutsidePicture>({.at = centre, .name = "icon"}, *picture_, path_, "", size);
  }
  Sprite* standIn = parent.add<Sprite>({.at = centre, .name = "icon"}, kStandIn);
  standIn->stretchTo(size);
  return standIn;
}

}  // namespace lumora
