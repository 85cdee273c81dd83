/*
 * Lookup and insertion share one routine that, under the mutex, puts the entry it settles on at
 * the front of a list. Older entries then lose their strong pointer when sizes exceed the budget,
 * but a weak one still finds a value that some reader holds. Forgetting a file erases its entry,
 * so the next lookup misses.
 */
#include "platform/storage/property_list_cache.h"

#include <algorithm>
#include <vector>

namespace lumora {
namespace {

/// In bytes of file, beside the largest one. Parsed, a file takes about three times its size.
constexpr std::uintmax_t kAllowance = std::uintmax_t{1} << 20;

}  // namespace

std::shared_ptr<const Variant> PropertyListCache::find(const std::filesystem::path& file,
                                                       const Stamp& stamp) {
  return use(file, stamp, nullptr);
}

std::shared_ptr<const Variant> PropertyListCache::keep(const std::filesystem::path& file,
                                                       const Stamp& stamp,
                                                       std::shared_ptr<const Variant> value) {
  return use(file, stamp, std::move(value));
}

void PropertyListCache::forgetAmong(const std::filesystem::path& directory,
                                    const std::vector<std::string>& names) {
  // The slash keeps directory "a/b" from matching files below "a/bc".
  const std::string prefix = directory.string() + "/";
  const std::scoped_lock lock(mutex_);
  entries_.remove_if([&](const Entry& entry) {
    const std::string& file = entry.file.native();
    return file.starts_with(prefix) &&
           std::ranges::binary_search(names, std::string_view(file).substr(prefix.size()));
  });
}

std::shared_ptr<const Variant> PropertyListCache::use(const std::filesystem::path& file,
                                                      const Stamp& stamp,
                                                      std::shared_ptr<const Variant> fresh) {
  // Freeing a large list takes milliseconds, so it happens after the lock is given back.
  std::vector<std::shared_ptr<const Variant>> dropped;
  const std::scoped_lock lock(mutex_);

  std::shared_ptr<const Variant> value;
  if (const auto known = std::ranges::find(entries_, file, &Entry::file); known != entries_.end()) {
    if (known->stamp == stamp) value = known->value.lock();
    dropped.push_back(std::move(known->kept));
    entries_.erase(known);
  }
  if (!value) value = std::move(fresh);
  // A plain lookup that misses ends here, its outdated entry already erased.
  if (!value) return nullptr;
  // A value that only readers still held gets its strong pointer back.
  entries_.push_front({file, stamp, value, value});

  std::uintmax_t total = 0;
  std::uintmax_t largest = 0;
  // The difference never shrinks towards older entries. For 5, 0.6 and 0.6 MiB it is 0, 0.6 and
  // 1.2, so the third is released; the newest always stays.
  for (Entry& entry : entries_) {
    if (!entry.kept) continue;
    total += entry.stamp.size;
    largest = std::max(largest, entry.stamp.size);
    if (total - largest > kAllowance) dropped.push_back(std::move(entry.kept));
  }
  // Values released just above still live in `dropped`, so their entries outlast this pass.
  entries_.remove_if([](const Entry& entry) { return entry.value.expired(); });
  return value;
}

}  // namespace lumora
