#pragma once

#include <string>
#include <vector>

namespace lumora {

class Files;
class Variant;

inline constexpr const char* kCatalogueFile = "datasoal.xml";

/// A level of the practice, which is also a subject of the try-out.
struct LevelEntry {
  std::string questionFile;
  std::string subject;
  std::string icon;
  std::string voice;
};

/// A class of the practice, which is also one try-out.
struct ClassEntry {
  std::string name;
  /// Names the class in the keys of the practice progress.
  std::string key;
  std::string button;
  std::string voice;
  std::vector<LevelEntry> levels;

  // What the re-install after an update reads. Where the file has none, those above stand in.
  std::string buttonOn;
  std::string buttonOff;
  std::vector<std::string> installedFiles;

  /// Throws a DataError when there is no such level.
  const LevelEntry& level(int index) const;
};

using Catalogue = std::vector<ClassEntry>;

/// Throws a DataError unless `root` is a usable catalogue.
Catalogue parseCatalogue(const Variant& root);

/// The downloaded catalogue, or the built-in one where that is unusable or absent. Throws a
/// DataError when neither will do. Any thread may call it.
Catalogue readCatalogue(const Files& files);

/// One class of that catalogue; a DataError also when there is no such class.
ClassEntry readClass(const Files& files, int index);

/// What the question data keeps to itself in the writable directory, as comparable names
/// (`comparableName`), sorted: the catalogue, its manifest, and every question file that the
/// built-in or the downloaded catalogue names, with the folders that hold one. Taken from the
/// files as they stand, so that a flaw in one class does not expose the others.
std::vector<std::string> questionDataNames(const Files& files);

}  // namespace lumora
