#include "practice/questions.h"

#include <algorithm>

#include "frame/data_error.h"
#include "platform/storage/files.h"
#include "platform/storage/property_list.h"
#include "platform/text/characters.h"

namespace lumora {
namespace {

Answer answerOf(const Variant& value) {
  if (value.isString()) return {value.asString(), {}};
  return {value["teks"].asString(), value["image"].asString()};
}

std::optional<int> optionalInt(const Variant& map, const char* key) {
  return map.contains(key) ? std::optional(map[key].asInt()) : std::nullopt;
}

/// Fifty pages of the grid. Each question costs the grid, the report and the settings store.
constexpr size_t kMostQuestions = 1000;
/// Each answer has a button, and each button a numbered mark of its place.
constexpr size_t kMostAnswers = 6;
/// In bytes. The longest of the app's own questions has some 230 and its answers some 50; a card
/// scrolls, but every question of a try-out is stored again with each attempt.
constexpr size_t kLongestQuestion = 1000;
constexpr size_t kLongestAnswer = 250;
constexpr size_t kMostTextInFile = 512 << 10;
constexpr size_t kLongestPath = 255;

/// Tags of a question at its largest: its map, four keys and their values, and six answers of a
/// text and a picture each, with room for keys that no screen reads.
constexpr size_t kMostTagsOfAQuestion = 128;
/// Those of a whole file, with the packet's own keys.
constexpr size_t kMostTags = kMostQuestions * kMostTagsOfAQuestion + 1024;
/// Every text at its bound written out as character references, and every tag indented. A parsed
/// file then takes no more than a few megabytes, whatever a server writes.
constexpr uintmax_t kLargestFile = 4 * kMostTextInFile + kMostTags * 16;

/// Counts the texts of a file against the bounds of each and of all together.
class TextBudget {
 public:
  bool takes(const Variant& value, size_t longest) {
    if (!value.isString()) return true;
    const size_t size = value.asString().size();
    taken_ += size;
    return size <= longest && taken_ <= kMostTextInFile;
  }

  bool takesAnswer(const Variant& answer) {
    if (!answer.isMap()) return takes(answer, kLongestAnswer);
    return takes(answer["teks"], kLongestAnswer) && takes(answer["image"], kLongestPath);
  }

  bool takesQuestion(const Variant& question) {
    const VariantList& wrong = question["jawaban"].asList();
    return wrong.size() < kMostAnswers && takes(question["pertanyaan"], kLongestQuestion) &&
           takes(question["image"], kLongestPath) && takesAnswer(question["jawaban_benar"]) &&
           std::ranges::all_of(wrong, [this](const Variant& each) { return takesAnswer(each); });
  }

  bool takesQuestions(const VariantList& questions) {
    return questions.size() <= kMostQuestions &&
           std::ranges::all_of(questions,
                               [this](const Variant& each) { return takesQuestion(each); });
  }

 private:
  size_t taken_ = 0;
};

/// Each question as a card reads it, so that a question that cannot be shown fails here.
void readEvery(const SoalPlist& questions) {
  for (int index = 0; index < questions.size(); ++index) questions.at(index);
}

}  // namespace

bool SoalPlist::exists() const {
  return list_->isList();
}

int SoalPlist::size() const {
  return static_cast<int>(list_->asList().size());
}

std::vector<std::string> picturesOf(const Question& question) {
  std::vector<std::string> pictures;
  if (!question.image.empty()) pictures.push_back(question.image);
  for (const Answer& answer : question.answers) {
    if (!answer.image.empty()) pictures.push_back(answer.image);
  }
  return pictures;
}

Question SoalPlist::at(int index) const {
  if (index < 0 || index >= size()) throw DataError(file_, "question " + std::to_string(index));
  const Variant& map = list_->asList()[index];

  Question question;
  question.index = index;
  question.text = requireText(map, "pertanyaan", file_);
  if (map["image"].isString()) question.image = map["image"].asString();

  if (!map.contains("jawaban_benar")) throw DataError(file_, "jawaban_benar");
  question.answers.push_back(answerOf(map["jawaban_benar"]));
  for (const Variant& wrong : requireList(map, "jawaban", file_)) {
    if (!wrong.isMap()) throw DataError(file_, "jawaban");
    question.answers.push_back(answerOf(wrong));
  }
  return question;
}

SoalPlist readQuestions(const Files& files, const std::string& file) {
  auto root = files.propertyList(file);
  if (!root || !root->isList()) throw DataError(file, "the list of questions");
  return {std::move(root), file};
}

PaketPlist readPacket(const Files& files, const std::string& file) {
  auto packet = packetIn(files.propertyList(file), file);
  if (!packet) throw DataError(file, "nama_mapel");
  if (!packet->questions.exists()) throw DataError(file, "data_soal");
  return std::move(*packet);
}

bool fitsOnCards(const Variant& packet) {
  TextBudget budget;
  return budget.takes(packet["nama_mapel"], kLongestPacketText) &&
         budget.takes(packet["penulis"], kLongestPacketText) &&
         budget.takes(packet["icon"], kLongestPath) &&
         budget.takesQuestions(packet["data_soal"].asList());
}

std::shared_ptr<const Variant> readWithinBounds(const std::filesystem::path& path,
                                                const std::string& name) {
  std::error_code error;
  if (std::filesystem::file_size(path, error) > kLargestFile || error) {
    throw DataError(name, "a file of at most " + std::to_string(kLargestFile >> 10) + " KB");
  }
  const std::string text = readFile(path).value_or("");
  if (static_cast<size_t>(std::ranges::count(text, '<')) > kMostTags) {
    throw DataError(name, "at most " + std::to_string(kMostTags) + " tags");
  }
  auto root = parsePropertyList(text);
  if (!root) throw DataError(name, "a property list");
  return std::make_shared<const Variant>(std::move(*root));
}

void readWholeQuestions(const std::filesystem::path& path, const std::string& name) {
  const auto root = readWithinBounds(path, name);
  if (!root->isList()) throw DataError(name, "the list of questions");
  if (!TextBudget().takesQuestions(root->asList())) throw DataError(name, "questions that fit");
  readEvery({root, name});
}

void readWholePacket(const std::filesystem::path& path, const std::string& name) {
  const auto root = readWithinBounds(path, name);
  const auto packet = packetIn(root, name);
  if (!packet) throw DataError(name, "nama_mapel");
  if (!packet->questions.exists()) throw DataError(name, "data_soal");
  if (!fitsOnCards(*root)) throw DataError(name, "questions that fit");
  readEvery(packet->questions);
}

std::optional<PaketPlist> packetIn(const std::shared_ptr<const Variant>& root,
                                   const std::string& file) {
  if (!root || !root->contains("nama_mapel")) return std::nullopt;
  const Variant& map = *root;
  // Shown on one line, as titles and in the packet list.
  return PaketPlist{.subject = oneLine(map["nama_mapel"].asString()),
                    .author = oneLine(map["penulis"].asString()),
                    .icon = map["icon"].asString(),
                    .questions = {{root, &map["data_soal"]}, file},
                    .testQuestions = optionalInt(map, "ujian_soal"),
                    .testMinutes = optionalInt(map, "ujian_waktu")};
}

}  // namespace lumora
