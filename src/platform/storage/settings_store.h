#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/storage/settings_file.h"
#include "platform/storage/variant.h"

namespace lumora {

/// The pupil's progress and settings: booleans, integers and texts under string keys.
///
/// Reads come from memory and never wait for the disk. A write returns once it is durable, so
/// keys that change together belong in one Batch. Thread-safe; writers take turns.
class SettingsStore {
 public:
  /// Values to be stored together. Of two for the same key the later holds.
  class Batch {
   public:
    void set(std::string_view key, bool value) { set(key, value ? 1 : 0); }
    void set(std::string_view key, int value) { values_[std::string(key)] = value; }
    void set(std::string_view key, std::string_view value) { values_[std::string(key)] = value; }
    /// Without this, a string literal would choose the boolean overload.
    void set(std::string_view key, const char* value) { set(key, std::string_view(value)); }

    const VariantMap& values() const { return values_; }

   private:
    friend class SettingsStore;

    VariantMap values_;
  };

  /// What becomes of values that could not be written.
  enum class OnFailure {
    keepInMemory,  ///< The app goes on with them, and they go along with the next write.
    discard,       ///< Nothing changes.
  };

  /// A damaged file is set aside, never deleted. If no file can be opened at all, the store works
  /// in memory and every write counts as failed, for the reason that the file could not be opened.
  explicit SettingsStore(const std::filesystem::path& file);
  ~SettingsStore();

  bool getBool(std::string_view key) const;
  int getInt(std::string_view key, int fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  bool contains(std::string_view key) const;

  /// Each returns whether the value is stored. An unchanged value is not written again.
  bool set(std::string_view key, bool value);
  bool set(std::string_view key, int value);
  bool set(std::string_view key, std::string_view value);
  bool set(std::string_view key, const char* value);

  /// Stores all of the batch or none of it, and returns which. Readers never see a part of it.
  bool commit(const Batch& batch, OnFailure onFailure = OnFailure::keepInMemory);

  /// `hook` runs after every failed write, on the thread that tried it, and is told why.
  void onWriteFailed(std::function<void(WriteFailure)> hook);

 private:
  Variant get(std::string_view key) const;
  bool store(const VariantMap& values, OnFailure onFailure);
  void publish(VariantMap changes);

  /// Changed only with both mutexes held, so either one is enough for reading.
  VariantMap values_;
  mutable std::mutex readMutex_;

  std::mutex writeMutex_;  // Guards all that follows.
  WriteFailure openFailure_ = WriteFailure::other;
  std::unique_ptr<SettingsFile> file_;
  VariantMap unsaved_;
  std::function<void(WriteFailure)> writeFailedHook_;
};

}  // namespace lumora
