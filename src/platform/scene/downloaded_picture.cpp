#include "platform/scene/downloaded_picture.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/task_pool.h"
#include "platform/gfx/draw_list.h"
#include "platform/gfx/texture_cache.h"
#include "platform/runtime.h"
#include "platform/storage/files.h"

namespace lumora {
namespace {

/// A picture no larger than a question card draws one takes a few milliseconds, and is decoded at
/// once, as a shipped one is, so that it is there in the first frame that shows it.
constexpr float kPixelsDecodedAtOnce = 600 * 600;
/// How often a decoded picture checks whether it has gone far out of view.
constexpr Seconds kViewCheck = 1s;

std::optional<Image> decodedAt(const Files& files, const std::string& path, ShownSize shown) {
  const auto file = files.fullPath(path);
  if (!file) return std::nullopt;
  FileSource source(file->string());
  return decodeImage(source, shown);
}

}  // namespace

std::optional<Size> DownloadedPicture::claimedSizeOf(const std::string& path) {
  const Files& files = runtime().files();
  if (!files.isDownloaded(path)) return std::nullopt;
  const auto file = files.fullPath(path);
  if (!file) return std::nullopt;
  FileSource source(file->string());
  const auto size = claimedSize(source);
  if (!size) return std::nullopt;
  return Size{static_cast<float>(size->first), static_cast<float>(size->second)};
}

DownloadedPicture::DownloadedPicture(std::string path, Size claimed, std::string standIn)
    : Sprite(std::make_shared<Texture>(Image(1, 1)), std::move(path)),
      standIn_(std::move(standIn)) {
  setSize(claimed);
}

void DownloadedPicture::draw(const Brush& brush) {
  const ShownSize shown = wanted(brush.list.pixelsPerPoint());
  const bool larger = shown.width > requested_.width || shown.height > requested_.height;
  if (larger && !decoding_ && !failed_ && shown.width > 0 && shown.height > 0) decode(shown);
  if (decoded_) Sprite::draw(brush);
}

ShownSize DownloadedPicture::wanted(float pixelsPerPoint) const {
  // Its own scale, and not that of the parents: they pop in, flip and shrink away, but at rest
  // they stand at the screen's scale.
  const auto side = [&](float points, float scale) {
    return static_cast<int>(
        std::lround(std::min(points, points * std::abs(scale) * pixelsPerPoint)));
  };
  return {side(width(), scale().x), side(height(), scale().y)};
}

void DownloadedPicture::decode(ShownSize shown) {
  requested_ = shown;
  if (width() * height() <= kPixelsDecodedAtOnce) {
    return show(decodedAt(runtime().files(), picture(), shown));
  }
  decoding_ = true;
  const auto image = std::make_shared<std::optional<Image>>();
  runtime().tasks().run(
      owner(),
      [image, &files = runtime().files(), path = picture(), shown, wanted = owner()] {
        if (wanted.alive()) *image = decodedAt(files, path, shown);
      },
      [this, image] {
        decoding_ = false;
        show(std::move(*image));
      });
}

void DownloadedPicture::show(std::optional<Image> image) {
  if (image) {
    setTexture(std::make_shared<Texture>(std::move(*image)));
    decoded_ = true;
    // A long review holds hundreds of them, of which the pupil sees a few at a time.
    schedule("let go", kViewCheck, [this] {
      if (isFarOutOfView()) letGo();
    });
  } else if (!decoded_) {
    showStandIn();
  }
}

void DownloadedPicture::letGo() {
  unschedule("let go");
  setTexture(std::make_shared<Texture>(Image(1, 1)));
  decoded_ = false;
  requested_ = {};  // Its next drawing decodes it again.
}

void DownloadedPicture::showStandIn() {
  debugLog("cannot create image %s", picture().c_str());
  failed_ = true;
  auto* standIn = add<Sprite>({.at = size().centre()}, standIn_);
  standIn->setScale(standIn->size().scaleToFit(size()));
}

}  // namespace lumora
