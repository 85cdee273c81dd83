#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

class Files;
class Variant;

/// In bytes: room for the longest list of files, each with the longest name.
inline constexpr size_t kLongestManifest = 4 << 20;

/// Which files each installed packet has in the writable directory, by packet.
using OwnedFiles = std::map<std::string, std::vector<std::string>>;

/// What the store's server says that a packet consists of.
struct PaketManifest {
  std::string packet;
  std::string version;
  /// What is to be fetched, each once: the packet file, the icon, the other files.
  std::vector<std::string> files;
};

/// The limits of what a server may put into the writable directory in the name of a packet.
class PacketRules {
 public:
  /// `installed` is the record of the installed packets.
  PacketRules(const Files& files, OwnedFiles installed);

  /// All the files of one packet together, so that no server can fill the device.
  uint64_t mostBytes = uint64_t{256} << 20;

  /// Whether a server may name a file there at all: it stays inside the writable directory, and
  /// neither is, holds nor lies in a question file or a folder of them. Whether a packet may write
  /// it asks more (`mayWrite`). Here and below, names are compared as storage may compare them
  /// (`comparableName`).
  bool staysClearOfQuestionData(const std::string& path) const;

  /// Nothing for a text that is no manifest, names no packet file, lists a forbidden file or would
  /// itself be stored at `location` where it may not. Pictures and the like that belong to the app
  /// are left out: the packet gets the app's.
  std::optional<PaketManifest> readManifest(std::string_view text,
                                            const std::string& location) const;

  /// Whether the copy of an installed packet's manifest may be kept under its name.
  bool mayKeepManifestOf(const std::string& packet) const;

  /// The files of an installed `packet` that deleting it frees: those that neither belong to the
  /// app nor are listed by another installed packet, nor are among `kept`.
  std::vector<std::string> freedBy(const std::string& packet,
                                   const std::vector<std::string>& kept = {}) const;

 private:
  /// Whether another installed packet than `packet` has that file, or files below it.
  bool isTakenFrom(const std::string& packet, const std::string& path) const;
  /// One of the app's files, built in or updated, whose place the app's own keeps.
  bool belongsToApp(const std::string& path) const;
  /// Whether a file there would be, hold or lie in one of the app's files, built in or updated.
  bool obstructsApp(const std::string& path) const;
  /// Whether a packet may write there at all, for itself or for what it brings.
  bool mayWrite(const std::string& path, const std::string& packet) const;

  const Files& files_;
  OwnedFiles installed_;
  std::multimap<std::string, std::string> owners_;  // The packets, by comparable file name.
  std::vector<std::string> questionData_;           // Comparable names, sorted, as the next.
  std::vector<std::string> appFiles_;               // Built in or updated.
  std::vector<std::string> updatedFiles_;           // As the data's manifest spells them.
};

}  // namespace lumora
