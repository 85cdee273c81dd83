#pragma once

#include <string>
#include <vector>

#include "practice/questions.h"

namespace lumora {

class Files;
class SettingsStore;

/// What a packet's manifest is called, on the store's server and in the writable directory.
std::string manifestNameOf(const std::string& packet);

/// What the packet list shows of an installed packet.
struct InstalledPacket {
  std::string path;
  std::string subject;
  std::string author;
  std::string icon;
  std::string downloadDate;
  int questions = 0;
  int done = 0;
};

/// Which packets are installed, in which version and since when. A packet is known by the path of
/// its question file. This is a view of the settings store, and so is never out of date.
class PacketRegistry {
 public:
  explicit PacketRegistry(SettingsStore& settings) : settings_(settings) {}

  /// Paths are stored unescaped, so not every path would read back as itself.
  static bool canHold(const std::string& packet);

  /// None when the stored text does not parse.
  std::vector<std::string> paths() const;
  /// The entries that an installation keeps: all, or those still legible in a damaged text.
  std::vector<std::string> legiblePaths() const;

  /// Drops the packets whose files are no packets, and orders the others, the newest first.
  std::vector<InstalledPacket> validate(const Files& files);

  /// A packet that is listed already keeps its place and its date.
  void install(const std::string& packet, const std::string& version, const std::string& today);
  /// Their progress and history stay, and are there again after a new installation.
  void remove(const std::vector<std::string>& packets);

  std::string version(const std::string& packet) const;
  void setVersion(const std::string& packet, const std::string& version);

 private:
  std::string text() const;
  bool compareDiunduh(const std::string& a, const std::string& b) const;

  SettingsStore& settings_;
};

}  // namespace lumora
