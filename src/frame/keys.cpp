#include "frame/keys.h"

namespace lumora::keys {

using std::to_string;

std::string DoneKey(const std::string& classKey, int level, int question) {
  return "done" + classKey + "_" + to_string(level) + "_" + to_string(question);
}

std::string OpenedKey(const std::string& classKey, int level, int question) {
  return "opened" + classKey + "_" + to_string(level) + "_" + to_string(question);
}

std::string PacketDoneKey(const std::string& packet, int question) {
  return packet + "_done_" + to_string(question);
}

std::string PacketOpenedKey(const std::string& packet, int question) {
  return packet + "_opened_" + to_string(question);
}

std::string LivesKey(const std::string& packet) {
  return packet + "nyawa";
}

std::string LastPlayedKey(const std::string& classKey) {
  return "latestplay_" + classKey;
}

std::string ExamDateKey(int stage) {
  return ExamDateKey(to_string(stage));
}

std::string ExamDateKey(const std::string& packet) {
  return "tanggal_ujian_" + packet;
}

std::string ExamRunningKey(int stage) {
  return "sedang_ujian_" + to_string(stage);
}

std::string ExamHistoryKey(int stage) {
  return ExamHistoryKey(to_string(stage));
}

std::string ExamHistoryKey(const std::string& packet) {
  return "riwayat_tryout_" + packet;
}

std::string SubjectScoreKey(int subject, int stage) {
  return "nilai_" + to_string(subject) + "_ujian_" + to_string(stage);
}

std::string SubjectResultKey(int subject, int stage) {
  return "xml" + to_string(subject) + "_ujian_" + to_string(stage);
}

std::string PupilNameKey(int stage) {
  return "username_" + to_string(stage);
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

}  // namespace lumora::keys
