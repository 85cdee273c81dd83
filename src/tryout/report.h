#pragma once

#include "tryout/riwayat_xml.h"

namespace lumora {

struct ClassEntry;

/// One try-out with its subjects' names, as the certificate and the total result show it.
struct Report {
  struct Row {
    std::string subject;
    int score;
  };

  /// Of the first record in `document`; nothing when there is none to be read.
  static std::optional<Report> read(std::string_view document, const ClassEntry& entry);

  RiwayatXml record;
  /// A score without a subject has no row, though it counts.
  std::vector<Row> rows;
};

/// The picture that says whether the pupil has passed.
const char* stampFor(float average);

/// The name of the certificate's picture. The title comes from downloaded data, and whatever it
/// holds, this is one plain file name.
std::string certificateFileName(std::string_view title);

}  // namespace lumora
