#pragma once

#include <map>

#include "platform/gfx/texture.h"
#include "platform/scene/node.h"

namespace lumora {

/// The pictures of one of the store's lists. Each is fetched at most once and kept in memory only.
/// It is decoded in the background at the size it is shown at, whatever size its file claims, and
/// once no card shows it, only a small file of it stays, from which it is made again.
class StorePictures {
 public:
  using Receiver = std::function<void(const TexturePtr&)>;
  enum class Source { deviceOrServer, server };

  StorePictures();

  /// `receiver` runs in a later frame, or never if the picture cannot be had. The picture is
  /// decoded at the largest `shown` asked for until then.
  void downloadIcon(const std::string& path, Source source, ShownSize shown, Owner owner,
                    Receiver receiver);

 private:
  struct Entry {
    /// While a node shows it.
    std::weak_ptr<Texture> texture;
    /// The picture, at no more than the size it is shown at, when that is the smaller file.
    std::string kept;
    ShownSize shown;
    bool fetched = false;
    bool busy = false;
    std::vector<std::pair<Owner, Receiver>> waiting;
  };

  void fetch(const std::string& path, Source source);
  void onIconDownloaded(const std::string& path, std::string bytes, bool onDevice = false);
  void deliver(const std::string& path, const TexturePtr& texture);
  void fail(const std::string& path);

  std::map<std::string, Entry> entries_;
  Lifetime lifetime_;
};

/// Where a store picture comes from and how it fills its place.
struct StorePictureLook {
  StorePictures::Source source = StorePictures::Source::deviceOrServer;
  /// Fitted inside the place rather than stretched over it, and shown at once.
  bool keepsShape = false;
};

/// The place of a store picture. It asks for the picture when it first comes into view, so a
/// large store costs only what the pupil looks at, and lets it go again once it is far out of view.
class StoreIcon : public Node {
 public:
  /// A packet's icon on its card.
  static constexpr StorePictureLook kIcon{};
  /// The banner's picture.
  static constexpr StorePictureLook kBanner{StorePictures::Source::server, true};

  StoreIcon(StorePictures& pictures, std::string path, Size size, StorePictureLook look = kIcon);

  /// Asks for the picture before the node is drawn, as for a card that is never seen, and keeps it
  /// for good.
  void load();
  /// Null until the picture has arrived.
  const TexturePtr& texture() const { return texture_; }

 protected:
  void draw(const Brush& brush) override;

 private:
  void request(ShownSize shown);
  void show(const TexturePtr& texture);
  void letGo();

  StorePictures& pictures_;
  std::string path_;
  StorePictureLook look_;
  bool requested_ = false;
  bool pinned_ = false;
  TexturePtr texture_;
};

}  // namespace lumora
