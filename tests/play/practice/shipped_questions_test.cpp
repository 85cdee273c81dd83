/*
 * Shows the questions that ship with the app, and those the server offers, on real cards and looks
 * for the placeholder "temp.png", which stands where a picture was not found. Downloads are
 * imitated by copying served directories into the writable path, followed by a launch that starts
 * the app on top of them. The last test checks the amounts offered as answers.
 */
#include "driver/sample_store.h"
#include "frame/catalogue.h"
#include "frame/my_helper.h"
#include "frame/routes.h"
#include "platform/storage/files.h"
#include "play/app_test.h"
#include "practice/question_card.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::Not;

class ShippedQuestions : public AppTest {
 protected:
  /// Puts a directory of the server where its downloads would go.
  void download(const char* directory) {
    // fs::copy creates the last directory of its target but not missing parents. It copies the
    // contents, not the directory itself, so "assets" and "store" end up merged in one tree.
    fs::create_directories(device.writablePath());
    fs::copy(servedDirectory() / directory, device.writablePath(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  // A failed ASSERT leaves just this helper, so the callers go on with their next file.
  void expectWholeCards(const SoalPlist& questions, const std::string& file) {
    ASSERT_GT(questions.size(), 0) << file;
    auto* card = pupil.screen().add<QuestionCard>({}, QuestionCard::Margins{}, nullptr);
    for (int index = 0; index < questions.size(); ++index) {
      card->show(questions.at(index), index, questions.size());
      EXPECT_FALSE(pupil.sees("temp.png")) << file << ", question " << index + 1;
    }
    // Taken off again, so that a placeholder on this card is not blamed on the next file.
    card->removeFromParent();
  }

  void expectWholeCardsOfCatalogue() {
    for (const ClassEntry& entry : readCatalogue(runtime().files())) {
      for (const LevelEntry& level : entry.levels) {
        expectWholeCards(readQuestions(runtime().files(), level.questionFile), level.questionFile);
      }
    }
  }
};

TEST_F(ShippedQuestions, EveryCardFindsItsPicturesAsBuiltAndAfterTheUpdate) {
  launch();
  expectWholeCardsOfCatalogue();
  download("assets");
  launch();
  expectWholeCardsOfCatalogue();
}

TEST_F(ShippedQuestions, EveryCardOfTheStoreFindsItsPictures) {
  download("store");
  launch();
  for (const auto& folder : fs::directory_iterator(servedDirectory() / "store/paket")) {
    const std::string file = "paket" / folder.path().filename() / "soal.xml";
    expectWholeCards(readPacket(runtime().files(), file).questions, file);
  }
}

/// Every answer of a question is a mistake that a pupil makes, and none is the right amount put
/// another way.
TEST_F(ShippedQuestions, TheWrongAmountsAreMistakesThatAPupilMakes) {
  download("assets");
  download("store");
  launch();
  const auto answersOf = [&](int question, const std::string& packet) {
    MyHelper::soal = question;
    pupil.open([packet] { return routes::practice(packet); });
    return pupil.texts();
  };

  const std::vector<ClassEntry> classes = readCatalogue(runtime().files());
  const auto paket4 = std::ranges::find(classes, std::string("paket4"), &ClassEntry::key);
  ASSERT_NE(paket4, classes.end());
  // The screens find their class and level by position, so the keys are turned into indexes. A
  // changed order in the catalogue then does no harm.
  MyHelper::stage = static_cast<int>(paket4 - classes.begin());
  MyHelper::level = static_cast<int>(
      std::ranges::find(paket4->levels, std::string("Matematika"), &LevelEntry::subject) -
      paket4->levels.begin());
  EXPECT_THAT(answersOf(0, {}),
              AllOf(Contains("2.250"), Contains("5.550"), Not(Contains("4.750"))));

  EXPECT_THAT(answersOf(4, "paket/pecahan/soal.xml"),
              AllOf(Contains("0,375"), Contains("0,125"), Not(Contains("0,83"))));
}

}  // namespace
}  // namespace lumora::test
