#include "platform/storage/file_name.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace lumora {

namespace {

std::string asciiLowered(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

std::string comparableName(std::string_view name) {
  // Plain ASCII folds by itself; most names are that.
  if (std::ranges::all_of(name, [](unsigned char c) { return c < 0x80; })) {
    return asciiLowered(name);
  }
  // Storage that folds names also passes over the characters that show nothing, such as a
  // zero-width joiner, so that "data\u200Csoal.xml" is the catalogue there.
  utf8proc_uint8_t* mapped = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(name.data()),
                   static_cast<utf8proc_ssize_t>(name.size()), &mapped,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE |
                                                  UTF8PROC_CASEFOLD | UTF8PROC_IGNORE));
  // A name that is not UTF-8 keeps its other bytes, but its folders are still looked up folded:
  // "SOAL/\xff.png" lies in "soal".
  if (length < 0) return asciiLowered(name);
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(mapped, &std::free);
  return {reinterpret_cast<const char*>(mapped), static_cast<size_t>(length)};
}

std::vector<std::string> comparableNamesBelow(const std::vector<std::filesystem::path>& roots) {
  std::vector<std::string> names;
  for (const std::filesystem::path& root : roots) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(root, error), end;
         !error && entry != end; entry.increment(error)) {
      if (entry->is_regular_file(error)) {
        names.push_back(comparableName(entry->path().lexically_relative(root).string()));
      }
    }
  }
  std::ranges::sort(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace lumora
