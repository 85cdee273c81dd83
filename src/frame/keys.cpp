#include "frame/keys.h"

#include <cctype>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/storage/file_switch.h"

namespace lumora::keys {
namespace {

/// In a pattern of keys: any text, and a number of one digit or more. No name that a server or the
/// catalogue chooses holds either, since none may hold a control character.
constexpr char kAnyText = '\x01';
constexpr char kAnyNumber = '\x02';

/// Stands where a key takes a number, so that each key is written once, for its value and for its
/// pattern alike.
struct AnyNumber {};

std::string text(int number) {
  return std::to_string(number);
}

std::string text(AnyNumber) {
  return {kAnyNumber};
}

template <typename Number>
std::string done(const std::string& classKey, Number level, Number question) {
  return "done" + classKey + "_" + text(level) + "_" + text(question);
}

template <typename Number>
std::string opened(const std::string& classKey, Number level, Number question) {
  return "opened" + classKey + "_" + text(level) + "_" + text(question);
}

template <typename Number>
std::string packetDone(const std::string& packet, Number question) {
  return packet + "_done_" + text(question);
}

template <typename Number>
std::string packetOpened(const std::string& packet, Number question) {
  return packet + "_opened_" + text(question);
}

template <typename Number>
std::string examRunning(Number stage) {
  return "sedang_ujian_" + text(stage);
}

template <typename Number>
std::string subjectScore(Number subject, Number stage) {
  return "nilai_" + text(subject) + "_ujian_" + text(stage);
}

template <typename Number>
std::string subjectResult(Number subject, Number stage) {
  return "xml" + text(subject) + "_ujian_" + text(stage);
}

template <typename Number>
std::string pupilName(Number stage) {
  return "username_" + text(stage);
}

/// Every key of a packet, one family after the other.
std::vector<std::string> packetKeys(const std::string& packet) {
  return {packetDone(packet, AnyNumber()),
          packetOpened(packet, AnyNumber()),
          LivesKey(packet),
          ExamDateKey(packet),
          ExamHistoryKey(packet),
          PacketVersionKey(packet),
          PacketDateKey(packet),
          PacketFilesKey(packet)};
}

/// Every key of the app's own, with the classes' keys, which a data update may change, as any text.
std::vector<std::string> appKeys() {
  const std::string anyClass{kAnyText};
  const std::string anyStage = text(AnyNumber());
  return {kMusicOff,
          kHints,
          kLikeUsed,
          kFollowUsed,
          kExamKind,
          kBestBeeScore,
          kPacketRegistry,
          kFileSwitchKey,
          done(anyClass, AnyNumber(), AnyNumber()),
          opened(anyClass, AnyNumber(), AnyNumber()),
          LivesKey(""),
          LastPlayedKey(anyClass),
          ExamDateKey(anyStage),
          examRunning(AnyNumber()),
          ExamHistoryKey(anyStage),
          subjectScore(AnyNumber(), AnyNumber()),
          subjectResult(AnyNumber(), AnyNumber()),
          pupilName(AnyNumber())};
}

/// Where a walk through a pattern stands: before its character `at`, and within a number there
/// once its first digit is taken.
struct Place {
  size_t at = 0;
  bool inNumber = false;

  bool operator<(const Place& other) const {
    return std::tie(at, inNumber) < std::tie(other.at, other.inNumber);
  }
};

/// The places reached from `place` without taking a character: past any text, or past a number
/// whose first digit has been taken.
std::vector<Place> closure(const std::string& pattern, Place place) {
  std::vector<Place> reached{place};
  while (place.at < pattern.size() &&
         (pattern[place.at] == kAnyText || (pattern[place.at] == kAnyNumber && place.inNumber))) {
    place = {place.at + 1, false};
    reached.push_back(place);
  }
  return reached;
}

/// Whether one character can be taken at `at` of each pattern, and so after it.
bool canTakeTogether(const std::string& a, size_t atA, const std::string& b, size_t atB) {
  const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  const char x = a[atA];
  const char y = b[atB];
  if (x == kAnyText || y == kAnyText) return true;
  if (x == kAnyNumber) return y == kAnyNumber || isDigit(y);
  if (y == kAnyNumber) return isDigit(x);
  return x == y;
}

Place afterTaking(const std::string& pattern, size_t at) {
  if (pattern[at] == kAnyText) return {at, false};
  if (pattern[at] == kAnyNumber) return {at, true};
  return {at + 1, false};
}

/// Whether some key fits both patterns: a walk through the two together, a character at a time.
bool overlap(const std::string& a, const std::string& b) {
  std::set<std::pair<Place, Place>> seen;
  std::vector<std::pair<Place, Place>> open{{Place{}, Place{}}};
  while (!open.empty()) {
    const auto [fromA, fromB] = open.back();
    open.pop_back();
    for (const Place& inA : closure(a, fromA)) {
      for (const Place& inB : closure(b, fromB)) {
        if (!seen.insert({inA, inB}).second) continue;
        if (inA.at == a.size() && inB.at == b.size()) return true;
        if (inA.at == a.size() || inB.at == b.size()) continue;
        if (canTakeTogether(a, inA.at, b, inB.at)) {
          open.emplace_back(afterTaking(a, inA.at), afterTaking(b, inB.at));
        }
      }
    }
  }
  return false;
}

}  // namespace

std::string DoneKey(const std::string& classKey, int level, int question) {
  return done(classKey, level, question);
}

std::string OpenedKey(const std::string& classKey, int level, int question) {
  return opened(classKey, level, question);
}

std::string PacketDoneKey(const std::string& packet, int question) {
  return packetDone(packet, question);
}

std::string PacketOpenedKey(const std::string& packet, int question) {
  return packetOpened(packet, question);
}

std::string LivesKey(const std::string& packet) {
  return packet + "nyawa";
}

std::string LastPlayedKey(const std::string& classKey) {
  return "latestplay_" + classKey;
}

std::string ExamDateKey(int stage) {
  return ExamDateKey(text(stage));
}

std::string ExamDateKey(const std::string& packet) {
  return "tanggal_ujian_" + packet;
}

std::string ExamRunningKey(int stage) {
  return examRunning(stage);
}

std::string ExamHistoryKey(int stage) {
  return ExamHistoryKey(text(stage));
}

std::string ExamHistoryKey(const std::string& packet) {
  return "riwayat_tryout_" + packet;
}

std::string SubjectScoreKey(int subject, int stage) {
  return subjectScore(subject, stage);
}

std::string SubjectResultKey(int subject, int stage) {
  return subjectResult(subject, stage);
}

std::string PupilNameKey(int stage) {
  return pupilName(stage);
}

std::string PacketVersionKey(const std::string& packet) {
  return packet + "_versi";
}

std::string PacketDateKey(const std::string& packet) {
  return packet + "diunduh";
}

std::string PacketFilesKey(const std::string& packet) {
  return packet + "_berkas";
}

bool ownsItsKeys(const std::string& packet) {
  const std::vector<std::string> its = packetKeys(packet);
  const std::vector<std::string> anyOther = packetKeys({kAnyText});
  const std::vector<std::string> app = appKeys();
  for (size_t family = 0; family < its.size(); ++family) {
    for (size_t other = 0; other < its.size(); ++other) {
      // Within one family a key names one packet alone: the packet's name ends where the
      // family's own text begins.
      if (other != family &&
          (overlap(its[family], its[other]) || overlap(its[family], anyOther[other]))) {
        return false;
      }
    }
    for (const std::string& own : app) {
      if (overlap(its[family], own)) return false;
    }
  }
  return true;
}

}  // namespace lumora::keys
