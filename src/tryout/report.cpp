/*
 * Turns a stored history document into the rows that a certificate shows, and picks the stamp and
 * the file name that go with it. Scores are matched to subjects by position alone.
 */
#include "tryout/report.h"

#include "frame/catalogue.h"
#include "platform/core/log.h"
#include "platform/text/characters.h"

namespace lumora {
namespace {

constexpr float kHighestFailingAverage = 55;

constexpr std::string_view kNotInFileNames = R"(/\:*?"<>|)";
/// File systems stop at 255, and the file is first written under a longer name.
constexpr std::size_t kLongestStem = 200;

}  // namespace

std::optional<Report> Report::read(std::string_view document, const ClassEntry& entry) {
  const auto records = RiwayatXml::read(document);
  if (!records || records->empty()) {
    debugLog("error");
    return std::nullopt;
  }

  Report report{records->front(), {}};
  const std::vector<int>& scores = report.record.scores;
  // The shorter list sets the end: five scores and four subjects give four rows, while the total
  // still adds up five.
  for (std::size_t index = 0; index < std::min(scores.size(), entry.levels.size()); ++index) {
    report.rows.push_back({entry.levels[index].subject, scores[index]});
    debugLog("%s : %i", entry.levels[index].subject.c_str(), scores[index]);
  }
  debugLog("total nilai: %s", std::to_string(report.record.total()).c_str());
  return report;
}

const char* stampFor(float average) {
  // The limit itself fails: 55 gets the failing stamp and 56 the passing one.
  return average > kHighestFailingAverage ? "hasil/lulus.png" : "hasil/tdk_lulus.png";
}

std::string certificateFileName(std::string_view title) {
  std::string stem = "SertifikatSD_";
  for (const std::string_view character : splitCharacters(title)) {
    // The prefix takes 13 of the 200 bytes. Cutting between whole characters keeps a multi-byte
    // one from being split.
    if (stem.size() + character.size() > kLongestStem) break;
    stem += character;
  }
  for (char& byte : stem) {
    // Without the cast, bytes of multi-byte characters could be negative and pass for control
    // characters. "Kelas 4/5" ends up as "SertifikatSD_Kelas 4_5.png".
    const bool isControl = static_cast<unsigned char>(byte) < ' ';
    if (isControl || kNotInFileNames.find(byte) != std::string_view::npos) byte = '_';
  }
  return stem + ".png";
}

}  // namespace lumora
