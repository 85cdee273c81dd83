#include "platform/scene/outside_picture.h"

#include <cmath>
#include <map>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/task_pool.h"
#include "platform/gfx/draw_list.h"
#include "platform/gfx/texture_cache.h"
#include "platform/runtime.h"
#include "platform/storage/files.h"

namespace lumora {
namespace {

/// How often a picture checks whether it has gone far out of view.
constexpr Seconds kViewCheck = 1s;
/// A picture is decoded again only when it is drawn this much larger, so that a size that wavers
/// by a pixel does not decode it over and over.
constexpr float kLargerEnough = 1.05F;

/// What tells one content of a file from the next.
struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written;

  static FileStamp of(const std::filesystem::path& file) {
    std::error_code failed;
    return {std::filesystem::file_size(file, failed),
            std::filesystem::last_write_time(file, failed)};
  }
  bool operator==(const FileStamp&) const = default;
};

/// The files that did not decode, as each was then. A node is made for a picture each time a
/// screen shows it, and the packet list, say, shows the same icons at every opening.
std::map<std::filesystem::path, FileStamp>& refusedFiles() {
  static std::map<std::filesystem::path, FileStamp> refused;
  return refused;
}

class StoredBytes : public PictureBytes {
 public:
  explicit StoredBytes(std::filesystem::path file)
      : file_(std::move(file)), stamp_(FileStamp::of(file_)) {}
  std::unique_ptr<ByteSource> open() const override {
    return std::make_unique<FileSource>(file_.string());
  }
  void refuse() const override { refusedFiles()[file_] = stamp_; }
  bool refused() const override {
    const auto known = refusedFiles().find(file_);
    return known != refusedFiles().end() && known->second == stamp_;
  }

 private:
  std::filesystem::path file_;
  /// As the file was when its header was read, so that a file that changes later is tried anew.
  FileStamp stamp_;
};

class HeldBytes : public PictureBytes {
 public:
  explicit HeldBytes(std::string bytes) : bytes_(std::move(bytes)) {}
  std::unique_ptr<ByteSource> open() const override {
    return std::make_unique<MemorySource>(bytes_);
  }
  void refuse() const override { refused_ = true; }
  bool refused() const override { return refused_; }

 private:
  std::string bytes_;
  mutable bool refused_ = false;
};

bool isLarger(ShownSize wanted, ShownSize had) {
  return static_cast<float>(wanted.width) > static_cast<float>(had.width) * kLargerEnough ||
         static_cast<float>(wanted.height) > static_cast<float>(had.height) * kLargerEnough;
}

}  // namespace

PictureFromOutside PictureFromOutside::stored(std::filesystem::path file, Size claimed) {
  return {std::make_shared<StoredBytes>(std::move(file)), claimed};
}

PictureFromOutside PictureFromOutside::held(std::string bytes, Size claimed) {
  return {std::make_shared<HeldBytes>(std::move(bytes)), claimed};
}

std::optional<PictureFromOutside> OutsidePicture::downloaded(const std::string& path) {
  const auto downloaded = runtime().textures().downloaded(path);
  if (!downloaded || !downloaded->claimed) return std::nullopt;
  return PictureFromOutside::stored(downloaded->file, *downloaded->claimed);
}

OutsidePicture::OutsidePicture(PictureFromOutside picture, std::string name, std::string standIn,
                               std::optional<Size> size)
    : Sprite(std::make_shared<Texture>(Image(1, 1)), std::move(name)),
      picture_(std::move(picture)),
      standIn_(std::move(standIn)) {
  setSize(size.value_or(picture_.claimed));
}

OutsidePicture::~OutsidePicture() {
  if (stillWanted_) *stillWanted_ = false;
}

void OutsidePicture::draw(const Brush& brush) {
  const ShownSize shown = wanted(brush.list.pixelsPerPoint());
  const bool idle = decoding_.width == 0;
  if (idle && !failed_ && shown.width > 0 && shown.height > 0 && isLarger(shown, decoded_)) {
    if (picture_.bytes->refused()) {
      showStandIn();
    } else {
      decode(shown);
    }
  }
  if (hasPixels()) Sprite::draw(brush);
}

ShownSize OutsidePicture::wanted(float pixelsPerPoint) const {
  // The scales of the parents that stand still: those that pop in, flip or shrink away pass
  // through sizes at which the picture is never seen for long.
  Vec2 scale{std::abs(this->scale().x), std::abs(this->scale().y)};
  for (const Node* above = parent(); above != nullptr; above = above->parent()) {
    if (above->isAnimating()) continue;
    scale = {scale.x * std::abs(above->scale().x), scale.y * std::abs(above->scale().y)};
  }
  const auto side = [&](float points, float factor, float claimed) {
    return static_cast<int>(std::lround(std::min(claimed, points * factor * pixelsPerPoint)));
  };
  return {side(width(), scale.x, picture_.claimed.width),
          side(height(), scale.y, picture_.claimed.height)};
}

void OutsidePicture::decode(ShownSize shown) {
  decoding_ = shown;
  stillWanted_ = std::make_shared<std::atomic<bool>>(true);
  if (!keepsPixels_) {
    // Checked from the first request, so that a picture scrolled past before its turn on the
    // worker is not decoded at all.
    schedule("let go", kViewCheck, [this] {
      if (isFarOutOfView()) letGo();
    });
  }
  const auto image = std::make_shared<std::optional<Image>>();
  // Wanted until the picture lets its pixels go or goes, or its screen retires as it leaves.
  StillWanted wanted = [wanted = stillWanted_, owner = owner()] {
    return *wanted && owner.alive();
  };
  runtime().decodings().run(
      owner(),
      [image, bytes = picture_.bytes, shown, wanted = std::move(wanted)] {
        if (!wanted()) return;
        const auto source = bytes->open();
        *image = decodeImage(*source, shown, wanted);
      },
      [this, image, wanted = stillWanted_] {
        if (!*wanted) return;
        show(std::move(*image));
      });
}

void OutsidePicture::show(std::optional<Image> image) {
  const ShownSize shown = std::exchange(decoding_, {});
  if (!image) {
    picture_.bytes->refuse();
    return showStandIn();
  }
  const bool first = !hasPixels();
  setTexture(std::make_shared<Texture>(std::move(*image)));
  decoded_ = shown;
  if (first && onFirstPixels_) onFirstPixels_();
}

void OutsidePicture::letGo() {
  unschedule("let go");
  if (stillWanted_) *stillWanted_ = false;
  setTexture(std::make_shared<Texture>(Image(1, 1)));
  decoded_ = {};
  decoding_ = {};  // Its next drawing decodes it again.
}

void OutsidePicture::showStandIn() {
  debugLog("cannot create image %s", picture().c_str());
  unschedule("let go");
  failed_ = true;
  if (standIn_.empty()) return;
  auto* standIn = add<Sprite>({.at = size().centre()}, standIn_);
  standIn->setScale(standIn->size().scaleToFit(size()));
}

}  // namespace lumora
