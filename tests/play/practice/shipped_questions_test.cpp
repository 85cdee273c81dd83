#include "driver/sample_store.h"
#include "frame/catalogue.h"
#include "platform/storage/files.h"
#include "play/app_test.h"
#include "practice/question_card.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

class ShippedQuestions : public AppTest {
 protected:
  /// Puts a directory of the server where its downloads would go.
  void download(const char* directory) {
    fs::create_directories(device.writablePath());
    fs::copy(servedDirectory() / directory, device.writablePath(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  void expectWholeCards(const SoalPlist& questions, const std::string& file) {
    ASSERT_GT(questions.size(), 0) << file;
    auto* card = pupil.screen().add<QuestionCard>({}, QuestionCard::Margins{}, nullptr);
    for (int index = 0; index < questions.size(); ++index) {
      card->show(questions.at(index), index, questions.size());
      EXPECT_FALSE(pupil.sees("temp.png")) << file << ", question " << index + 1;
    }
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

}  // namespace
}  // namespace lumora::test
