/*
 * Writes try-out records as XML and reads them back, and works out their total and average.
 * Writing and reading must stay in step, since the scores are known by their order alone.
 */
#include "tryout/riwayat_xml.h"

#include <cmath>
#include <numeric>

#include "tryout/stored_xml.h"

namespace lumora {
namespace {

using namespace stored_xml;

constexpr const char* kRecord = "riwayat";
constexpr const char* kDate = "tanggal";
constexpr const char* kSubjects = "mapel";

}  // namespace

std::int64_t RiwayatXml::total() const {
  // The 64-bit start value makes the whole sum run in 64 bits.
  return std::accumulate(scores.begin(), scores.end(), std::int64_t{0});
}

std::optional<float> RiwayatXml::average() const {
  if (scores.empty()) return std::nullopt;
  // Scores of 80, 90 and 75 average 81.67 and give 82; a half is rounded away from zero.
  return std::round(static_cast<float>(total()) / static_cast<float>(scores.size()));
}

std::string RiwayatXml::text() const {
  std::string subjects;
  for (int subject = 0; const int score : scores) {
    // The elements are named by position, from 0 up. read() goes by their order and ignores the
    // names.
    subjects += element(std::to_string(subject++), std::to_string(score));
  }
  return element(kRecord, element(kDate, escaped(date)) + element(kSubjects, subjects));
}

std::string RiwayatXml::document() const {
  return wrapped(text());
}

std::optional<std::vector<RiwayatXml>> RiwayatXml::read(std::string_view document) {
  const Document parsed(document);
  // Unreadable gives nothing at all, while a readable document without records gives an empty
  // list.
  if (!parsed.isReadable()) return std::nullopt;

  std::vector<RiwayatXml> records;
  for (const Element stored : parsed.root().children(kRecord)) {
    RiwayatXml& record = records.emplace_back();
    record.date = stored.child(kDate).text();
    for (const Element score : stored.child(kSubjects).children()) {
      record.scores.push_back(score.number());
    }
  }
  return records;
}

}  // namespace lumora
