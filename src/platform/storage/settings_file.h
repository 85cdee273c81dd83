#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/storage/variant.h"

namespace lumora {

/// Why the settings could not be stored, as far as it tells the pupil what can be done.
enum class WriteFailure {
  storageFull,    ///< No room is left, or the file may grow no further.
  heldElsewhere,  ///< Another program holds the file locked.
  readOnly,       ///< The storage or the file may not be changed.
  other,          ///< The storage failed otherwise, as in an I/O error.
};
inline constexpr size_t kWriteFailureCount = static_cast<size_t>(WriteFailure::other) + 1;

/// The database behind SettingsStore: the table `settings(key, value)` of integers and texts.
/// For one thread at a time.
class SettingsFile {
 public:
  /// Opens or creates the file and reads all of it into `values`. A damaged file is set aside
  /// under another name and a new one started. Null if no file can be had, and then `failure`
  /// says why.
  static std::unique_ptr<SettingsFile> open(const std::filesystem::path& path, VariantMap& values,
                                            WriteFailure& failure);

  ~SettingsFile();

  /// Writes `earlier` and then `later` in one transaction. Nothing once that is on the disk,
  /// otherwise why not.
  std::optional<WriteFailure> write(const VariantMap& earlier, const VariantMap& later);

 private:
  class Connection;

  explicit SettingsFile(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> connection_;
};

}  // namespace lumora
