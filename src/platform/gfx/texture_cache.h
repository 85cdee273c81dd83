#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/lifetime.h"
#include "platform/gfx/texture.h"

namespace lumora {

class Files;
class TaskPool;

/// Decodes each picture file once, and keeps a bounded stock of those that no node shows any more.
class TextureCache {
 public:
  explicit TextureCache(Files& files);

  /// A picture as the app ships it, whatever a download has put in its place; null when it cannot
  /// be loaded. One that came from a server is shown as an OutsidePicture.
  TexturePtr find(const std::string& path);

  /// A picture that ships with the app. A missing one is reported and drawn as nothing.
  TexturePtr builtIn(const std::string& path);

  /// Decodes on `worker` those of `paths` that ship with the app and are not at hand, and reads the
  /// headers of those that were downloaded, and then calls `ready` on the main thread if `owner` is
  /// still alive, so that a screen built after it takes no time to decode or lay out its pictures.
  /// They are kept as the ones used last, unless a file changed meanwhile.
  void prepare(TaskPool& worker, std::vector<std::string> paths, Owner owner,
               std::function<void()> ready);

  /// The size in pixels that the header of a picture file claims, if decoding would accept it.
  /// Only the header is read, and only once until the file changes, a failure too. Any thread may
  /// ask.
  std::optional<Size> claimedSize(const std::string& path);

  struct Downloaded {
    std::filesystem::path file;
    /// Nothing for a file that is no picture, or one that decoding would refuse.
    std::optional<Size> claimed;
  };
  /// Where the file lies if it came from a server and not with the app, remembered as the size is.
  std::optional<Downloaded> downloaded(const std::string& path);

  /// For a picture that has changed or will not be needed again. Nodes that show it keep it.
  void forget(const std::string& path);

 private:
  struct Entry {
    TexturePtr texture;
    std::uint64_t lastUse = 0;
  };

  void trim();
  void keep(const std::string& path, TexturePtr texture);
  std::optional<Image> decodeShipped(const std::string& path) const;

  Files& files_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t uses_ = 0;
  /// How many times files have changed under the pictures, so that a decoding ahead that a change
  /// overtook is not kept.
  std::uint64_t fileChanges_ = 0;

  std::mutex sizesMutex_;
  struct Header {
    std::optional<Downloaded> downloaded;
    std::optional<Size> claimed;
  };
  Header headerOf(const std::string& path);
  void forgetHeaders(const std::function<bool(const std::string&)>& changed);

  std::unordered_map<std::string, Header> headers_;
  /// How many times files have changed under the headers read, so that a read that a change
  /// overtook is not kept.
  std::uint64_t headerChanges_ = 0;
};

}  // namespace lumora
