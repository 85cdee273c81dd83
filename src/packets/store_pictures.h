#pragma once

#include <cstdint>
#include <map>

#include "platform/gfx/texture.h"
#include "platform/scene/outside_picture.h"

namespace lumora {

/// The pictures of one of the store's lists, kept in memory only: as each came, or, if that is
/// larger, as a picture no larger than the store ever shows it, from which each place decodes it at
/// the size it is shown at. Of those that no place shows, only the most recently asked for are
/// kept, within a budget of bytes, so that a list of thousands costs what a few screens of it do;
/// one that was let go is fetched again when a place asks for it.
class StorePictures {
 public:
  /// Null when the picture is an installed packet's that cannot be shown.
  using Receiver = std::function<void(const PictureFromOutside* picture)>;
  enum class Source { deviceOrServer, server };

  /// `largestPlace` is the most points that any place of the list shows a picture in.
  explicit StorePictures(Size largestPlace);

  /// `receiver` runs in a later frame, or never if the picture cannot be had. `place` is the
  /// points in which the picture is shown, if more than the largest place of the list.
  void downloadIcon(const std::string& path, Source source, Size place, Owner owner,
                    Receiver receiver);

  /// A place has let its picture go: in the next frame, once its nodes are gone, the pictures that
  /// no place shows are held to the budget.
  void letGoLater();

 private:
  struct Entry {
    std::optional<PictureFromOutside> picture;
    /// What the picture holds in memory: nothing for an installed packet's icon, read from its
    /// file.
    std::size_t heldBytes = 0;
    std::uint64_t lastAsked = 0;
    bool fetched = false;
    bool busy = false;
    bool standsIn = false;
    std::vector<std::pair<Owner, Receiver>> waiting;
  };

  void fetch(const std::string& path, Source source, Size place);
  void onIconDownloaded(const std::string& path, std::string bytes, Size place);
  void deliver(const std::string& path);
  void fail(const std::string& path);
  bool isShown(const Entry& entry) const;
  /// The bytes held of pictures that no place shows.
  std::size_t unshownBytes() const;
  void keepWithinBudget();

  Size largestPlace_;
  std::uint64_t asks_ = 0;
  bool trimming_ = false;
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
/// large store costs only what the pupil looks at, and lets it go once it is a screen or more out
/// of view, to ask again when it comes back.
class StoreIcon : public Node {
 public:
  /// A packet's icon on its card.
  static constexpr StorePictureLook kIcon{};
  /// The banner's picture.
  static constexpr StorePictureLook kBanner{StorePictures::Source::server, true};

  StoreIcon(StorePictures& pictures, std::string path, Size size, StorePictureLook look = kIcon);

  /// Asks for the picture before the node is drawn, as for a card that is never seen.
  void load();
  /// Null while no pixels are shown.
  TexturePtr texture() const;
  /// The same picture, stretched over `size` at `centre` of `parent` and decoded at that size;
  /// nothing while it has not arrived.
  Sprite* showIn(Node& parent, Vec2 centre, Size size) const;

 protected:
  void draw(const Brush& brush) override;

 private:
  void show(const PictureFromOutside* picture);
  void letGo();

  StorePictures& pictures_;
  std::string path_;
  StorePictureLook look_;
  bool requested_ = false;
  bool arrived_ = false;
  std::optional<PictureFromOutside> picture_;
  Sprite* shown_ = nullptr;
};

}  // namespace lumora
