#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/gfx/image.h"
#include "platform/scene/sprite.h"

namespace lumora {

/// The bytes of a picture that came from a server, wherever they are kept, and the size that its
/// header claims. Any worker may read them again, as often as the picture is drawn larger.
class PictureBytes {
 public:
  virtual ~PictureBytes() = default;
  virtual std::unique_ptr<ByteSource> open() const = 0;

  /// A picture that did not decode, as one too costly, is not decoded again while it stays as it
  /// is: held bytes never change, and a file is known again by its size and time of writing.
  /// Only the main thread asks.
  virtual void refuse() const = 0;
  virtual bool refused() const = 0;
};

struct PictureFromOutside {
  std::shared_ptr<const PictureBytes> bytes;
  /// In pixels, and so in points at the scale of 1.
  Size claimed;

  /// A file on the device, read again for each decoding.
  static PictureFromOutside stored(std::filesystem::path file, Size claimed);
  /// Bytes held in memory.
  static PictureFromOutside held(std::string bytes, Size claimed);
};

/// A picture from outside, which may claim far more pixels than it is ever shown with. Its pixels
/// are decoded by the decoding workers once it is drawn, at the size it is drawn at, and again
/// whenever it is drawn larger; until they have come it shows nothing. A screen away from the view
/// it lets them go, and takes them again when it comes back, and a decoding that no screen wants
/// any more, as that of a screen that leaves, ends at its next read, scan or row. A picture that
/// does not decode is remembered as such, by every node that shows the same bytes, and `standIn`,
/// a picture that ships with the app, is fitted into its place; or nothing, if it is empty.
class OutsidePicture : public Sprite {
 public:
  /// A picture of the writable directory, if its header claims a size that decoding would accept.
  /// The header alone is read, and its verdict is kept until the file changes.
  static std::optional<PictureFromOutside> downloaded(const std::string& path);

  /// The node is `size` points large, by default the size that the picture claims.
  OutsidePicture(PictureFromOutside picture, std::string name, std::string standIn,
                 std::optional<Size> size = {});
  ~OutsidePicture() override;
  OutsidePicture(const OutsidePicture&) = delete;
  OutsidePicture& operator=(const OutsidePicture&) = delete;

  /// Keeps the pixels once they have come, however far the picture is from the view.
  void keepPixels() { keepsPixels_ = true; }
  /// `shown` runs when the first pixels are shown.
  void onFirstPixels(std::function<void()> shown) { onFirstPixels_ = std::move(shown); }
  bool hasPixels() const { return decoded_.width > 0; }
  const PictureFromOutside& source() const { return picture_; }

 protected:
  void draw(const Brush& brush) override;

 private:
  ShownSize wanted(float pixelsPerPoint) const;
  void decode(ShownSize shown);
  void show(std::optional<Image> image);
  void showStandIn();
  void letGo();

  PictureFromOutside picture_;
  std::string standIn_;
  bool keepsPixels_ = false;
  std::function<void()> onFirstPixels_;
  /// What is shown, and what is being decoded; nothing until the picture is first drawn.
  ShownSize decoded_;
  ShownSize decoding_;
  /// Ends the decoding under way, which a picture let go no longer needs.
  std::shared_ptr<std::atomic<bool>> stillWanted_;
  bool failed_ = false;
};

}  // namespace lumora
