#pragma once

#include <map>

#include "platform/gfx/texture.h"
#include "platform/scene/node.h"

namespace lumora {

/// The pictures of one of the store's lists. Each is fetched at most once, kept in memory only,
/// and decoded in the background.
class StorePictures {
 public:
  using Receiver = std::function<void(const TexturePtr&)>;
  enum class Source { deviceOrServer, server };

  StorePictures();

  /// `receiver` runs in a later frame, or never if the picture cannot be had.
  void downloadIcon(const std::string& path, Source source, Owner owner, Receiver receiver);

 private:
  struct Entry {
    TexturePtr texture;
    std::vector<std::pair<Owner, Receiver>> waiting;
  };

  void fetch(const std::string& path, Source source);
  void onIconDownloaded(const std::string& path, std::string bytes);
  void deliver(const std::string& path, TexturePtr texture);

  std::map<std::string, Entry> entries_;
  Lifetime lifetime_;
};

/// The place of a packet's icon. It asks for the picture when it first comes into view, so a large
/// store costs only what the pupil looks at.
class StoreIcon : public Node {
 public:
  StoreIcon(StorePictures& pictures, std::string path, Size size);

  void load();
  /// Null until the picture has arrived.
  const TexturePtr& texture() const { return texture_; }

 protected:
  void draw(const Brush& /*brush*/) override { load(); }

 private:
  StorePictures& pictures_;
  std::string path_;
  bool requested_ = false;
  TexturePtr texture_;
};

}  // namespace lumora
