#pragma once

#include "tryout/riwayat_xml.h"

namespace lumora {

class SettingsStore;

/// The form in which try-outs are dated, for `Runtime::formatDate`.
inline constexpr const char* kExamDateFormat = "%d %B %Y";

/// What is stored of one class's try-outs: the one that is running, and the history. Each step is
/// one transaction, so that the app may be killed at any moment.
class TryOut {
 public:
  TryOut(SettingsStore& settings, int stage) : settings_(settings), stage_(stage) {}

  std::string pupilName() const;
  void setPupilName(const std::string& name);

  bool isRunning() const;
  /// Does nothing when the try-out was begun with an earlier subject.
  void begin(const std::string& today);

  /// 0 means that the subject has yet to be sat.
  int score(int subject) const;
  std::string result(int subject) const;
  void storeResult(int subject, int score, const std::string& document);

  /// The scores as they stand. `undated` is the date if no test was ever started.
  RiwayatXml standing(int subjects, const std::string& undated) const;
  /// If every subject has its score, moves them into the history, makes way for the next try-out
  /// and returns the record.
  std::optional<RiwayatXml> concludeIfComplete(int subjects);

  /// Oldest first; empty also when it cannot be read.
  std::vector<RiwayatXml> history() const;

 private:
  SettingsStore& settings_;
  int stage_;
};

}  // namespace lumora
