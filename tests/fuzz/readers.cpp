// Every reader of data that the app did not just make itself. Run by tools/fuzz.

#include <array>
#include <cstdlib>
#include <map>

#include "frame/catalogue.h"
#include "frame/data_error.h"
#include "frame/keys.h"
#include "frame/my_helper.h"
#include "packets/packet_manifest.h"
#include "packets/packet_registry.h"
#include "packets/store_list.h"
#include "platform/gfx/image.h"
#include "platform/net/asset_manifest.h"
#include "platform/runtime_config.h"
#include "platform/storage/files.h"
#include "platform/storage/property_list.h"
#include "platform/storage/settings_store.h"
#include "platform/text/fonts.h"
#include "platform/text/text_layout.h"
#include "practice/questions.h"
#include "practice/tools/calculator.h"
#include "practice/update_offer.h"
#include "support/recorded_packet.h"
#include "tryout/hasil_xml.h"
#include "tryout/riwayat_xml.h"
#include "tryout/stored_xml.h"

namespace lumora {
namespace {

/// Nothing can be written there, so the settings live in memory and the fuzzer stays off the disk.
const std::filesystem::path kNowhere = "/proc/nowhere";

// Built at the first call and then kept for the whole run, so that the asset roots are not looked
// up again for each input.
Files& files() {
  static Files shipped(kNowhere, assetRootsIn(programDirectory()));
  return shipped;
}

// One store serves all inputs of a run, so what an input sets is still there for the next unless
// it is overwritten.
SettingsStore& settings() {
  static SettingsStore inMemory(kNowhere / "settings.db");
  return inMemory;
}

void require(bool condition) {
  // Aborts rather than asserts, so that the check also holds in builds with NDEBUG, and no handler
  // in between can swallow it.
  if (!condition) std::abort();
}

// A reader may refuse bad data with a DataError and with nothing else. Any other exception passes
// through and ends the run as a finding.
void refusingIsFine(const std::function<void()>& read) {
  try {
    read();
  } catch (const DataError&) {
  }
}

void propertyList(const std::string& bytes) {
  // Bytes that do not parse become an empty Variant, and the readers below have to cope with that
  // as well.
  const Variant root = parsePropertyList(bytes).value_or(Variant());
  refusingIsFine([&] { parseCatalogue(root); });
  // The questions are either the root itself or, if the root is a map, its "data_soal".
  const SoalPlist list(std::make_shared<Variant>(root.isMap() ? root["data_soal"] : root), "");
  for (int index = 0; index < list.size(); ++index) {
    // A question may be refused, but one that is handed out must have an answer.
    refusingIsFine([&] { require(!list.at(index).answers.empty()); });
  }
  // The results do not matter: the conversions must merely survive a value of any type, or none.
  root["ujian_soal"].asInt();
  root["ujian_waktu"].asFloat();
}

void manifest(const std::string& bytes) {
  // The rules already know packet a and its file, while the input is read as the manifest of
  // packet b. So an input can also lay claim to a file that another packet holds.
  static const PacketRules rules(files(), {{"paket/a/soal.xml", {"paket/a/soal.xml"}}});
  const auto staysInside = [](const std::string& path) {
    // Compares paths as text, without touching the disk. "a/../b" stays inside, while "../x"
    // becomes "/proc/x" and fails, and an absolute path replaces the root altogether. The slash at
    // the end keeps "../nowhere2/x" from passing as a path inside.
    return (kNowhere / path).lexically_normal().string().starts_with(kNowhere.string() + "/");
  };
  // One input has to supply two texts, so its second half serves as the other: of 10 bytes, the
  // last 5.
  findUpdate(bytes, bytes.substr(bytes.size() / 2));
  for (const auto& asset : parseAssetList(bytes).value_or(AssetList())) {
    require(staysInside(asset.first));
  }
  if (const auto packet = rules.readManifest(bytes, "paket/b/soal.manifest")) {
    require(std::ranges::all_of(packet->files, staysInside));
  }
}

void storeList(const std::string& bytes) {
  const StoreList list = parseStoreList(bytes, PacketRegistry(settings())).value_or(StoreList());
  // Whatever was read as a category must also go back into JSON.
  for (const StoreCategory& category : list.categories) StoreCategoryJson(category);
}

using Records = std::vector<RiwayatXml>;
using Attempts = std::vector<PacketAttempt>;

void document(const std::string& bytes) {
  // The input takes the place of the stored registry before an install is recorded. However broken
  // it is, the new packet must be found when the registry is read afresh. Setting it each time
  // also removes what the previous input left.
  settings().set(keys::kPacketRegistry, bytes);
  test::recordInstall(settings(), "baru.xml", "1", "01/01/2020");
  const PacketRegistry registry(settings());
  require(std::ranges::count(registry.paths(), "baru.xml") > 0);
  MyHelper::DateToInt(bytes);

  for (const auto& record : RiwayatXml::read(stored_xml::wrapped(bytes)).value_or(Records())) {
    record.average();
  }
  for (const auto& attempt : HasilXml::readAttempts(bytes).value_or(Attempts())) {
    // The review inside an attempt is a document of its own, and an attempt that was accepted must
    // have a readable one.
    require(HasilXml::readItems(attempt.review).has_value());
  }

  // Whatever a question's text is, the review must be able to read the document.
  HasilXml result;
  // The text ends before the first NUL byte. Without one, `find` returns npos and `substr` takes
  // everything.
  const std::string text = bytes.substr(0, bytes.find('\0'));
  result.addUnanswered({.text = text, .image = {}, .answers = {{"benar", ""}}});
  // One question went in, so exactly one must come out, whatever markup its text imitates. An
  // unreadable document makes `value` throw, which counts as a failure too.
  require(HasilXml::readItems(result.subjectDocument()).value().size() == 1);
}

void calculator(const std::string& bytes) {
  constexpr std::array kKeys{"0", "1", "2", "3", "4", "5", "6", "7",   "8",  "9",
                             ".", "+", "-", "x", "/", "=", "C", "DEL", "+/-"};
  Calculator calculator;
  for (const unsigned char byte : bytes) {
    // Each byte is a key press, and the remainder maps all 256 values onto the 19 keys: the letter
    // A, 65, leaves 8 and presses "8". The display is checked after every press, so a bad state in
    // the middle of a sequence is caught as well.
    calculator.press(kKeys[byte % kKeys.size()]);
    const std::size_t length = calculator.display().size();
    require(length > 0 && length <= Calculator::kLongestExpression);
  }
}

void picture(const std::string& bytes) {
  // The app decodes only what the header accepts. The header may refuse more than the decoders
  // do, as a JPEG of more segments than it walks, and the picture is then stood in for.
  const auto claimed = claimedSize(bytes);
  for (const ShownSize shown : {ShownSize{1, 1}, ShownSize{37, 25}, ShownSize{240, 340, true}}) {
    const auto image = decodeImage(bytes, shown);
    if (!image || !claimed) continue;
    // The size worked out from the header alone must be the size that decoding really gives, for
    // each way of showing the picture. If either of the two refuses the bytes, there is nothing to
    // compare.
    require(std::pair(image->width, image->height) ==
            shrunkTo(claimed->first, claimed->second, shown));
  }
}

void text(const std::string& bytes) {
  static Fonts fonts(files());
  layOutText(fonts.font("font/po.ttf"), bytes, {.size = 36, .wrapWidth = 200});
  MyHelper::ToNamaPendek(bytes);
  // This is static and would otherwise carry over from one input to the next.
  MyHelper::nama_pendek.clear();
}

}  // namespace
}  // namespace lumora

// libFuzzer calls this once for each input. The reader is chosen by name from the environment at
// the first call and kept, so one process exercises one reader. A missing name aborts, and an
// unknown one makes `at` throw.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using namespace lumora;
  static const char* const reader = std::getenv("LUMORA_READER");
  require(reader != nullptr);
  static const auto read =
      std::map<std::string, void (*)(const std::string&)>{
          {"property-list", propertyList},
          {"manifest", manifest},
          {"store-list", storeList},
          {"document", document},
          {"calculator", calculator},
          {"text", text},
          {"picture", picture},
      }
          .at(reader);
  // The data has no terminator and may contain NUL bytes, so the string is built from its size.
  read(std::string(data, size));
  return 0;
}
