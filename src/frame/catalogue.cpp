/*
 * Turns the catalogue file into class and level entries, preferring the downloaded copy to the
 * built-in one. One missing member or repeated key raises a DataError that rejects the whole file,
 * and readCatalogue then falls back. questionDataNames bypasses this parsing and walks the raw
 * lists of both copies, so that it still finds names in a file that was rejected.
 */
#include "frame/catalogue.h"

#include <algorithm>
#include <set>
#include <utility>

#include "frame/data_error.h"
#include "platform/core/log.h"
#include "platform/net/asset_manifest.h"
#include "platform/storage/file_name.h"
#include "platform/storage/files.h"
#include "platform/text/characters.h"

namespace lumora {
namespace {

std::string text(const Variant& map, const char* key) {
  return requireText(map, key, kCatalogueFile);
}

ClassEntry parseClass(const Variant& map) {
  ClassEntry entry;
  // Both stand on one line: in a header, on a certificate, in a row of subjects.
  entry.name = oneLine(text(map, "nama"));
  entry.key = text(map, "db_key");
  entry.button = text(map, "button");
  entry.voice = text(map, "sound");
  for (const Variant& level : requireList(map, "soal", kCatalogueFile)) {
    // Read one by one, so that the first missing key is the one that is reported.
    LevelEntry& added = entry.levels.emplace_back();
    added.questionFile = text(level, "plist");
    added.subject = oneLine(text(level, "mapel"));
    added.icon = text(level, "icon");
    added.voice = text(level, "suara");
  }

  // The fallbacks are members read above, so these lines have to follow them.
  entry.buttonOn = map["button_on"].asString(entry.button);
  entry.buttonOff = map["button_off"].asString(entry.button);
  // Adds one file per level, so installedFiles and levels share their indices. With three levels
  // and two entries under "kelas", the third file is the level's own questionFile.
  for (std::size_t index = 0; index < entry.levels.size(); ++index) {
    entry.installedFiles.push_back(
        map["kelas"][index]["soal"].asString(entry.levels[index].questionFile));
  }
  return entry;
}

Catalogue parseFile(const std::shared_ptr<const Variant>& root) {
  // An absent file is parsed as an empty Variant, which is not a list, so it raises the same
  // DataError as a malformed one and leads to the same fallback.
  return root ? parseCatalogue(*root) : parseCatalogue(Variant());
}

template <class Entry>
const Entry& entryAt(const std::vector<Entry>& entries, int index, const char* kind) {
  // The comparison is correct across signed and unsigned types. With three entries, 0 to 2 pass,
  // while 3 and -1 throw.
  if (index < 0 || std::cmp_greater_equal(index, entries.size())) {
    throw DataError(kCatalogueFile, kind + std::to_string(index));
  }
  return entries[index];
}

}  // namespace

const LevelEntry& ClassEntry::level(int index) const {
  return entryAt(levels, index, "level ");
}

Catalogue parseCatalogue(const Variant& root) {
  // An empty list passes and gives a catalogue without classes.
  if (!root.isList()) throw DataError(kCatalogueFile, "the list of classes");
  Catalogue catalogue;
  std::set<std::string> keys;
  for (const Variant& map : root.asList()) {
    catalogue.push_back(parseClass(map));
    // Two classes under one key would share, and reset, each other's progress.
    if (!keys.insert(catalogue.back().key).second) throw DataError(kCatalogueFile, "db_key");
  }
  return catalogue;
}

Catalogue readCatalogue(const Files& files) {
  try {
    return parseFile(files.propertyList(kCatalogueFile));
  } catch (const DataError& error) {
    debugLog("bad data: %s; taking the built-in catalogue", error.what());
    // Outside the try block, so a DataError from the built-in file reaches the caller.
    return parseFile(files.builtInPropertyList(kCatalogueFile));
  }
}

ClassEntry readClass(const Files& files, int index) {
  // entryAt refers into the temporary catalogue; the entry is copied out before that is destroyed.
  return entryAt(readCatalogue(files), index, "class ");
}

std::vector<std::string> questionDataNames(const Files& files) {
  std::vector<std::string> names{comparableName(kCatalogueFile),
                                 comparableName(kAssetManifestFile)};
  const auto add = [&](const std::string& file) {
    const std::string name = comparableName(file);
    // Each slash ends a folder: "a/b/c.plist" adds "a", then "a/b", and after the loop the full
    // name.
    for (size_t end = name.find('/'); end != std::string::npos; end = name.find('/', end + 1)) {
      names.push_back(name.substr(0, end));
    }
    names.push_back(name);
  };
  for (const auto& catalogue :
       {files.builtInPropertyList(kCatalogueFile), files.propertyList(kCatalogueFile)}) {
    if (!catalogue) continue;
    for (const Variant& entry : catalogue->asList()) {
      for (const Variant& level : entry["soal"].asList()) add(level["plist"].asString());
      for (const Variant& level : entry["kelas"].asList()) add(level["soal"].asString());
    }
  }
  // unique removes only neighbouring duplicates, so the sort has to come first.
  std::ranges::sort(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace lumora
