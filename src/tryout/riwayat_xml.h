#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

/// One try-out in a class's history. Pupils' devices hold such records, so their form may not
/// change.
struct RiwayatXml {
  std::string date;
  /// In the order of the class's subjects.
  std::vector<int> scores;

  std::int64_t total() const;
  /// To the nearest whole number; none without scores.
  std::optional<float> average() const;

  /// As the history holds it.
  std::string text() const;
  /// A document of this record alone, as the certificate takes it.
  std::string document() const;

  /// The records of a document, oldest first; nothing when it cannot be read.
  static std::optional<std::vector<RiwayatXml>> read(std::string_view document);
};

}  // namespace lumora
