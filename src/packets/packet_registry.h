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

  /// The packets whose files are packets, the newest first. The others go into `dropped`, for
  /// `arranged` to take off the list.
  std::vector<InstalledPacket> validate(const Files& files,
                                        std::vector<std::string>& dropped) const;
  /// The list as `validate` orders it, without `dropped`; nothing when it is empty or does not
  /// parse, since then nothing is rewritten.
  std::optional<std::vector<std::string>> arranged(const std::vector<std::string>& dropped) const;

  /// What each listed packet has in the writable directory. A packet installed before its files
  /// were recorded has what its kept manifest lists.
  OwnedFiles owners(const Files& files) const;

  /// Adds to `batch` the installation or update of `packet`: a packet that is listed already keeps
  /// its place and its date.
  void recordInstall(SettingsStore::Batch& batch, const std::string& packet,
                     const std::string& version, const std::string& today,
                     const std::vector<std::string>& files) const;
  /// Adds to `batch` the list without one entry of each, and gives those that then are listed no
  /// more. Their progress and history stay, and are there again after a new installation.
  std::vector<std::string> recordRemoval(SettingsStore::Batch& batch,
                                         const std::vector<std::string>& packets) const;
  /// Adds to `batch` the list as given, and gives those that it no longer holds.
  std::vector<std::string> recordList(SettingsStore::Batch& batch,
                                      const std::vector<std::string>& packets) const;

  /// Stores `recordInstall` at once.
  void install(const std::string& packet, const std::string& version, const std::string& today,
               const std::vector<std::string>& files = {});

  std::string version(const std::string& packet) const;

 private:
  std::string text() const;
  bool compareDiunduh(const std::string& a, const std::string& b, bool logged = true) const;

  SettingsStore& settings_;
};

}  // namespace lumora
