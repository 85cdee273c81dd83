#pragma once

#include <filesystem>
#include <memory>

#include "platform/storage/variant.h"

namespace lumora {

/// The database behind SettingsStore: the table `settings(key, value)` of integers and texts.
/// For one thread at a time.
class SettingsFile {
 public:
  /// Opens or creates the file and reads all of it into `values`. A damaged file is set aside
  /// under another name and a new one started. Null if no file can be had.
  static std::unique_ptr<SettingsFile> open(const std::filesystem::path& path, VariantMap& values);

  ~SettingsFile();

  /// Writes `earlier` and then `later` in one transaction; true once that is on the disk.
  bool write(const VariantMap& earlier, const VariantMap& later);

 private:
  class Connection;

  explicit SettingsFile(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> connection_;
};

}  // namespace lumora
