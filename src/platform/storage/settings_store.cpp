/*
 * Keeps the settings in memory in front of the database file. Reads take only readMutex_ and copy
 * the value out. Writes queue on writeMutex_, drop what is already stored, send the rest to the
 * file and publish it to readers afterwards, so no reader waits while the disk works. Values that
 * failed to reach the file collect in unsaved_ and go ahead of the next write.
 */
#include "platform/storage/settings_store.h"

#include "platform/storage/settings_file.h"

namespace lumora {
namespace {

/// So many changes keep readers waiting for about a tenth of a millisecond.
constexpr std::size_t kMostChangesInPlace = 256;

}  // namespace

// open() fills values_ and openFailure_, so both must stay declared before file_ and be
// constructed by then.
SettingsStore::SettingsStore(const std::filesystem::path& file)
    : file_(SettingsFile::open(file, values_, openFailure_)) {}

SettingsStore::~SettingsStore() {
  // The disk may have room again by now.
  if (file_ && !unsaved_.empty()) file_->write(unsaved_, {});
}

bool SettingsStore::getBool(std::string_view key) const {
  return get(key).asBool();
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
  return get(key).asInt(fallback);
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
  return get(key).asString(fallback);
}

bool SettingsStore::contains(std::string_view key) const {
  return !get(key).isNull();
}

// Kept as 1 or 0 because the file holds only integers and texts; a boolean would compare unequal
// to the 1 read back.
bool SettingsStore::set(std::string_view key, bool value) {
  return set(key, value ? 1 : 0);
}

bool SettingsStore::set(std::string_view key, int value) {
  return store({{std::string(key), value}}, OnFailure::keepInMemory);
}

bool SettingsStore::set(std::string_view key, std::string_view value) {
  return store({{std::string(key), value}}, OnFailure::keepInMemory);
}

bool SettingsStore::set(std::string_view key, const char* value) {
  return set(key, std::string_view(value));
}

bool SettingsStore::commit(const Batch& batch, OnFailure onFailure) {
  return store(batch.values_, onFailure);
}

void SettingsStore::onWriteFailed(std::function<void(WriteFailure)> hook) {
  const std::scoped_lock lock(writeMutex_);
  writeFailedHook_ = std::move(hook);
}

Variant SettingsStore::get(std::string_view key) const {
  const std::scoped_lock lock(readMutex_);
  const auto found = values_.find(key);
  return found != values_.end() ? found->second : Variant();
}

bool SettingsStore::store(const VariantMap& values, OnFailure onFailure) {
  std::unique_lock lock(writeMutex_);

  VariantMap changes;
  for (const auto& [key, value] : values) {
    const auto known = values_.find(key);
    // A key in unsaved_ counts as changed even if its value matches, since memory shows it but the
    // disk lacks it.
    if (known == values_.end() || known->second != value || unsaved_.contains(key)) {
      changes.emplace_hint(changes.end(), key, value);
    }
  }
  if (changes.empty()) return true;

  const std::optional<WriteFailure> failure =
      file_ ? file_->write(unsaved_, changes) : openFailure_;
  if (!failure) {
    unsaved_.clear();
    publish(std::move(changes));
    return true;
  }

  if (onFailure == OnFailure::keepInMemory) {
    for (const auto& [key, value] : changes) unsaved_[key] = value;
    publish(std::move(changes));
  }
  // Copied and called after unlocking, so that the hook may itself call set() or onWriteFailed()
  // without a deadlock.
  const auto hook = writeFailedHook_;
  lock.unlock();
  if (hook) hook(*failure);
  return false;
}

// Needs writeMutex_ held, because the large case reads values_ without readMutex_. There insert()
// skips keys that `changes` already has, so the new values win.
void SettingsStore::publish(VariantMap changes) {
  if (changes.size() <= kMostChangesInPlace) {
    const std::scoped_lock lock(readMutex_);
    for (auto& [key, value] : changes) values_[key] = std::move(value);
    return;
  }

  // Complete the changes to a whole new table, so that readers only wait for the swap.
  changes.insert(values_.begin(), values_.end());
  {
    const std::scoped_lock lock(readMutex_);
    values_.swap(changes);
  }
  // This is the old table by now, freed after the readers' lock is released.
  changes.clear();
}

}  // namespace lumora
