#pragma once

#include <optional>
#include <string>
#include <vector>

#include "packets/packet_manifest.h"
#include "platform/storage/settings_store.h"
#include "practice/questions.h"

namespace lumora {

class Files;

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

/// Which packets are installed, in which version, since when and with which files. A packet is
/// known by the path of its question file. This is a view of the settings store, and so is never
/// out of date. Once the app has started, what changes the list or the files of the packets runs
/// in turn on the worker (`downloads`), so that each change starts from the one before.
class PacketRegistry {
 public:
  explicit PacketRegistry(SettingsStore& settings) : settings_(settings) {}

  /// Paths are stored unescaped, so not every path would read back as itself.
  static bool canHold(const std::string& packet);

  /// None when the stored text does not parse.
  std::vector<std::string> paths() const;
  /// The entries that an installation keeps: all, or those still legible in a damaged text.
  std::vector<std::string> legiblePaths() const;

  /// The packets whose files are packets, the newest first. While a switch is under way, a packet
  /// may be listed before its files are there: this only shows, and `arranged` judges.
  std::vector<InstalledPacket> validate(const Files& files) const;
  /// The list as `validate` orders it, without the packets whose files are none; nothing when it
  /// is empty or does not parse, since then nothing is rewritten. To be asked where the switches
  /// are made, so that the files agree with the record.
  std::optional<std::vector<std::string>> arranged(const Files& files) const;

  /// What each listed packet has in the writable directory. A packet installed before its files
  /// were recorded has what its kept manifest lists.
  OwnedFiles owners(const Files& files) const;

  /// Adds to `batch` the installation or update of `packet`: a packet that is listed already keeps
  /// its place and its date.
  void recordInstall(SettingsStore::Batch& batch, const std::string& packet,
                     const std::string& version, const std::string& today,
                     const std::vector<std::string>& files) const;
  /// Adds to `batch` the list as given, and gives those that it no longer holds. Their progress and
  /// history stay, and are there again after a new installation.
  std::vector<std::string> recordList(SettingsStore::Batch& batch,
                                      const std::vector<std::string>& packets) const;

  std::string version(const std::string& packet) const;

 private:
  std::string text() const;
  /// The list in the order of the packet list, or nothing when it is empty or does not parse.
  std::optional<std::vector<std::string>> ordered(bool logged) const;
  bool compareDiunduh(const std::string& a, const std::string& b, bool logged = true) const;

  SettingsStore& settings_;
};

}  // namespace lumora
