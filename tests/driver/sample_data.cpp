/*
 * Builds catalogues and question files as Variant trees and writes them out as property list XML.
 * `toPropertyList` is the way out for all of them: it walks a tree recursively and escapes the
 * text in it. `installSampleData` puts each level's questions on the device under the path from
 * `sampleFile`, and names the same path in the catalogue that it installs last. `classesOfOneFile`
 * instead multiplies the first class of a catalogue it is given, and leaves installing to the
 * caller.
 */
#include "driver/sample_data.h"

#include "frame/catalogue.h"
#include "frame/my_helper.h"
#include "platform/storage/property_list.h"

namespace lumora::test {
namespace {

using std::to_string;

// `text` is a copy because the replacing is done in place. The ampersand has to go first: after
// "<" had become "&lt;", replacing "&" would make it "&amp;lt;". The name is written as it is, so
// it must be a valid tag.
void writeElement(std::string& xml, const std::string& name, std::string text) {
  MyHelper::find_and_replace(text, "&", "&amp;");
  MyHelper::find_and_replace(text, "<", "&lt;");
  xml += "<" + name + ">" + text + "</" + name + ">";
}

void writeValue(std::string& xml, const Variant& value) {
  if (value.isList()) {
    xml += "<array>";
    for (const Variant& element : value.asList()) writeValue(xml, element);
    xml += "</array>";
  } else if (value.isMap()) {
    xml += "<dict>";
    // A dictionary has no element around a pair: each key is directly followed by its value, and a
    // reader pairs them by that order.
    for (const auto& [key, member] : value.asMap()) {
      writeElement(xml, "key", key);
      writeValue(xml, member);
    }
    xml += "</dict>";
  } else {
    // Whatever is neither a list, a map nor an integer is written as a string, so a fraction comes
    // back as text.
    writeElement(xml, value.isInt() ? "integer" : "string", value.asString());
  }
}

}  // namespace

std::string toPropertyList(const Variant& root) {
  std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0">)";
  writeValue(xml, root);
  return xml + "</plist>";
}

VariantList sampleQuestions(int count) {
  VariantList wrong;
  // The three wrong answers are the same for every question. The right one is kept apart from them
  // under its own key.
  for (const char* text : {"Salah 1", "Salah 2", "Salah 3"}) {
    wrong.emplace_back(VariantMap{{"teks", text}});
  }
  VariantList questions;
  for (int number = 1; number <= count; ++number) {
    questions.emplace_back(VariantMap{{"pertanyaan", "Soal nomor " + to_string(number)},
                                      {"jawaban_benar", "Benar"},
                                      {"jawaban", wrong}});
  }
  return questions;
}

std::string classesOfOneFile(const std::string& catalogue, int classes,
                             const std::string& questionFile) {
  // The catalogue must parse and hold at least one class with one level, since the first of each
  // is the pattern for all copies.
  const Variant first = parsePropertyList(catalogue).value().asList().front();
  const Variant& level = first["soal"][0];
  // What a class must have, and no more, so that thousands stay within the bound on tags.
  const VariantList levels{VariantMap{{"plist", questionFile},
                                      {"mapel", level["mapel"]},
                                      {"icon", level["icon"]},
                                      {"suara", level["suara"]}}};
  VariantList copies;
  // Only the name and the key differ between copies: number 0 is "Kelas 0" with the key "kelas0".
  // All of them share one list of levels.
  for (int number = 0; number < classes; ++number) {
    copies.emplace_back(VariantMap{{"nama", "Kelas " + to_string(number)},
                                   {"db_key", "kelas" + to_string(number)},
                                   {"button", first["button"]},
                                   {"sound", first["sound"]},
                                   {"soal", levels}});
  }
  return toPropertyList(copies);
}

std::string sampleFile(int stage, int level) {
  return "contoh/" + to_string(stage) + "_" + to_string(level) + ".plist";
}

void installSampleData(Device& device, const std::vector<std::vector<int>>& questionCounts) {
  VariantList classes;
  // For the counts {{3, 5}, {2}}, class 0 gets files of 3 and 5 questions, "contoh/0_0.plist" and
  // "contoh/0_1.plist", and class 1 gets "contoh/1_0.plist" with 2.
  for (int stage = 0; stage < std::ssize(questionCounts); ++stage) {
    VariantList levels;
    VariantList installed;
    for (int level = 0; level < std::ssize(questionCounts[stage]); ++level) {
      const std::string file = sampleFile(stage, level);
      device.install(file, toPropertyList(sampleQuestions(questionCounts[stage][level])));
      levels.emplace_back(VariantMap{{"plist", file},
                                     {"mapel", "Mapel " + to_string(level)},
                                     {"icon", "level/ic_ipa.png"},
                                     {"suara", "sound/ipa.mp3"}});
      // Each file is named a second time in the list that the class holds under "kelas".
      installed.emplace_back(VariantMap{{"soal", file}});
    }
    // There are four pictures to go round: classes 0 to 3 use paket1 to paket4, and class 4 uses
    // paket1 again.
    const std::string button = "stage/paket" + to_string(stage % 4 + 1);
    classes.emplace_back(VariantMap{{"nama", "Kelas " + to_string(stage)},
                                    {"db_key", "k" + to_string(stage)},
                                    {"button", button + ".png"},
                                    {"button_on", button + ".png"},
                                    {"button_off", button + "_2.png"},
                                    {"sound", "sound/paket1.mp3"},
                                    {"soal", levels},
                                    {"kelas", installed}});
  }
  device.install(kCatalogueFile, toPropertyList(classes));
}

}  // namespace lumora::test
