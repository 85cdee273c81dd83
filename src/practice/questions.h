#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The reader of question files and packet files. What it cannot use throws a DataError.
namespace lumora {

class Files;
class Variant;

/// In bytes, of a packet's subject and author, as of any name or version that comes from the
/// store's server.
inline constexpr size_t kLongestPacketText = 500;

/// Either part may be empty, or both.
struct Answer {
  std::string text;
  std::string image;
};

struct Question {
  static constexpr int kRightCode = 0;

  int index = 0;  ///< Its place in its file.
  std::string text;
  std::string image;
  /// By answer code: the right one, then the wrong ones in the file's order.
  std::vector<Answer> answers;

  const Answer& rightAnswer() const { return answers[kRightCode]; }
};

/// The pictures that a question and its answers name, none of them empty.
std::vector<std::string> picturesOf(const Question& question);

/// The questions of one file. It shares the parsed file with the cache and reads a question only
/// when asked for it, so a long file costs no more than a short one, and one broken question does
/// not take the others with it.
class SoalPlist {
 public:
  SoalPlist(std::shared_ptr<const Variant> list, std::string file)
      : list_(std::move(list)), file_(std::move(file)) {}

  /// False when the file has no list where its questions belong; it then has none.
  bool exists() const;
  int size() const;
  Question at(int index) const;

 private:
  std::shared_ptr<const Variant> list_;
  std::string file_;
};

/// What a packet file holds.
struct PaketPlist {
  std::string subject;
  std::string author;
  std::string icon;
  SoalPlist questions;

  /// The size of its try-out, as the file states it. Practice needs neither, so the try-out checks
  /// them.
  std::optional<int> testQuestions;
  std::optional<int> testMinutes;
};

SoalPlist readQuestions(const Files& files, const std::string& file);
PaketPlist readPacket(const Files& files, const std::string& file);

/// Whether a parsed packet file stays within what the screens can show: a count of questions that a
/// grid can page through, and texts that a card, a row and a stored result can hold.
bool fitsOnCards(const Variant& packet);

/// Reads a data file that a server has sent, the file at `path` that the app will know as `name`,
/// but only once its size and its markup show that the parsed file can be no larger than what the
/// screens can show: a large file takes many times its size in memory, and every launch reads it
/// again. Throws a DataError when it cannot be read or is too large.
std::shared_ptr<const Variant> readWithinBounds(const std::filesystem::path& path,
                                                const std::string& name);

/// Read from a server as a screen reads them, every question, and held to the bounds of
/// `fitsOnCards`, before they count. Each throws a DataError where it fails.
void readWholeQuestions(const std::filesystem::path& path, const std::string& name);
void readWholePacket(const std::filesystem::path& path, const std::string& name);

/// For those who only describe or judge a packet: nothing, and no error, when the parsed `file` is
/// no packet, and a packet even when its questions do not exist. `root` may be null.
std::optional<PaketPlist> packetIn(const std::shared_ptr<const Variant>& root,
                                   const std::string& file);

}  // namespace lumora
