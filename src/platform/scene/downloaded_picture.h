#pragma once

#include <optional>

#include "platform/gfx/image.h"
#include "platform/scene/sprite.h"

namespace lumora {

/// A picture from the writable directory, which came from a server and may claim far more pixels
/// than it is ever shown with. The node takes the size that its file claims, so it is placed and
/// scaled as a `Sprite` of that file would be. Its pixels, though, are decoded in the background
/// once it is drawn, and at the size it is drawn at: a picture of 4096 x 4096 costs neither 64 MB
/// nor a frame that stands still. Until they have come it shows nothing; a small picture is decoded
/// at once.
class DownloadedPicture : public Sprite {
 public:
  /// The size that `path` claims, if it is a downloaded picture whose size decoding would accept.
  static std::optional<Size> claimedSizeOf(const std::string& path);

  /// `standIn`, a picture that ships with the app, is fitted into the node if the file turns out
  /// not to decode after all.
  DownloadedPicture(std::string path, Size claimed, std::string standIn);

 protected:
  void draw(const Brush& brush) override;

 private:
  ShownSize wanted(float pixelsPerPoint) const;
  void decode(ShownSize shown);
  void show(std::optional<Image> image);
  void showStandIn();
  void letGo();

  std::string standIn_;
  /// The largest size asked for so far; nothing until it is first drawn.
  ShownSize requested_;
  bool decoding_ = false;
  bool decoded_ = false;
  bool failed_ = false;
};

}  // namespace lumora
