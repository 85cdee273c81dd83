#pragma once

#include <string>

/// The names under which everything is kept in the settings store. Pupils' devices hold data under
/// them, so none may change. `packet` is a packet's file path.
namespace lumora::keys {

inline constexpr const char* kMusicOff = "music_off";
inline constexpr const char* kHints = "hint";
inline constexpr const char* kLikeUsed = "udah_klik_fb";
inline constexpr const char* kFollowUsed = "udah_klik_twitter";
inline constexpr const char* kExamKind = "jenis_ujian";
inline constexpr const char* kBestBeeScore = "flappy";
inline constexpr const char* kPacketRegistry = "daftar_paket";

/// What an `ExamDateKey` holds while no try-out is running.
inline constexpr const char* kNoExamDate = "00-00-0000";

std::string DoneKey(const std::string& classKey, int level, int question);
std::string OpenedKey(const std::string& classKey, int level, int question);
std::string PacketDoneKey(const std::string& packet, int question);
std::string PacketOpenedKey(const std::string& packet, int question);
/// With an empty `packet`, the lives that all built-in questions share.
std::string LivesKey(const std::string& packet);
std::string LastPlayedKey(const std::string& classKey);

std::string ExamDateKey(int stage);
std::string ExamDateKey(const std::string& packet);
std::string ExamRunningKey(int stage);
std::string ExamHistoryKey(int stage);
std::string ExamHistoryKey(const std::string& packet);
std::string SubjectScoreKey(int subject, int stage);
std::string SubjectResultKey(int subject, int stage);
std::string PupilNameKey(int stage);

std::string PacketVersionKey(const std::string& packet);
std::string PacketDateKey(const std::string& packet);
/// What an installed packet has in the writable directory, a relative path a line. Changed only
/// together with the registry and the version.
std::string PacketFilesKey(const std::string& packet);

/// Whether each key that `packet` gives its name to is its own: no other key of it, no key of
/// another packet, whatever that one is called, and no key of the app's can be the same. A packet
/// for which this fails would overwrite what another keeps, or the app's own.
bool ownsItsKeys(const std::string& packet);

}  // namespace lumora::keys
