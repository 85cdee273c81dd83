#include "practice/questions.h"

#include "frame/data_error.h"
#include "platform/storage/files.h"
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

}  // namespace

bool SoalPlist::exists() const {
  return list_->isList();
}

int SoalPlist::size() const {
  return static_cast<int>(list_->asList().size());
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
