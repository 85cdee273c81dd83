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
  PacketRules(const Files& files, const std::vector<std::string>& installedPackets);

  /// All the files of one packet together, so that no server can fill the device.
  uint64_t mostBytes = uint64_t{256} << 20;

  /// Whether a packet may have a file of that name: it stays inside the writable directory, and
  /// neither is, holds nor lies in a question file or a folder of them.
  bool allows(const std::string& path) const;

  /// Nothing for a text that is no manifest, names no packet file, lists a forbidden file or would
  /// itself be stored at `location` where it may not. Pictures and the like that belong to the app
  /// are left out: the packet gets the app's.
  std::optional<PaketManifest> readManifest(std::string_view text,
                                            const std::string& location) const;

  /// Whether the copy of an installed packet's manifest may be kept under its name.
  bool mayKeepManifestOf(const std::string& packet) const;

  /// The files of an installed `packet` that deleting it frees: those that neither belong to the
  /// app nor are listed by another installed packet.
  std::vector<std::string> freedBy(const std::string& packet) const;

 private:
  /// What the writable directory holds for an installed packet, as its kept manifest lists it: the
  /// packet file, the manifest and the files that the packet brought.
  static std::vector<std::string> filesOf(const Files& files, const std::string& packet);

  /// One of the app's files, built in or updated, whose place the app's own keeps.
  bool belongsToApp(const std::string& path) const;
  /// Whether a file there would stand where the app has a folder, or in a file of the app's.
  bool obstructsApp(const std::string& path) const;
  /// Whether a packet may write there at all, for itself or for what it brings.
  bool mayWrite(const std::string& path, const std::string& packet) const;

  const Files& files_;
  std::map<std::string, std::vector<std::string>> installedFiles_;  // By packet.
  std::vector<std::string> questionData_;                           // Sorted, as is the next.
  std::vector<std::string> updatedFiles_;
};

}  // namespace lumora
