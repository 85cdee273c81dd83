#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

class Files;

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
  PacketRules(const Files& files, std::vector<std::string> installedPackets);

  /// Whether a packet may have a file of that name: it stays inside the writable directory, and
  /// neither replaces nor obstructs the app's own question data.
  bool allows(const std::string& path) const;

  /// Nothing for a text that is no manifest, names no packet file or lists a forbidden file.
  /// Pictures and the like that belong to the app are left out: the packet gets the app's.
  std::optional<PaketManifest> readManifest(std::string_view text) const;

 private:
  bool belongsToApp(const std::string& path) const;

  const Files& files_;
  std::vector<std::string> installedPackets_;
  std::vector<std::string> questionData_;
  std::vector<std::string> updatedFiles_;  // Sorted.
};

}  // namespace lumora
