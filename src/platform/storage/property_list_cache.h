#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/storage/variant.h"

namespace lumora {

/// The property lists that were read last. It keeps one file of any size plus a fixed allowance
/// of others, so a large question file stays while a scan of all of them leaves little behind.
/// Thread-safe.
class PropertyListCache {
 public:
  /// Tells one state of a file from another.
  struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;

    bool operator==(const Stamp&) const = default;
  };

  /// Null unless the file was read in this very state.
  std::shared_ptr<const Variant> find(const std::filesystem::path& file, const Stamp& stamp);

  /// Returns what is now kept for the file: another thread's value, if that one was quicker.
  std::shared_ptr<const Variant> keep(const std::filesystem::path& file, const Stamp& stamp,
                                      std::shared_ptr<const Variant> value);

  /// Forgets the files below `directory` whose relative names are among the sorted `names`.
  void forgetAmong(const std::filesystem::path& directory, const std::vector<std::string>& names);

 private:
  struct Entry {
    std::filesystem::path file;
    Stamp stamp;
    std::shared_ptr<const Variant> kept;  // Null once there is no room for it.
    std::weak_ptr<const Variant> value;   // Still found while a reader holds it.
  };

  std::shared_ptr<const Variant> use(const std::filesystem::path& file, const Stamp& stamp,
                                     std::shared_ptr<const Variant> fresh);

  std::mutex mutex_;
  std::list<Entry> entries_;  // The most recently used first.
};

}  // namespace lumora
