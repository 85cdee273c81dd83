#pragma once

#include "frame/routes.h"
#include "play/app_test.h"
#include "practice/bermain.h"
#include "practice/soal.h"

namespace lumora::test {

/// The app with one class, whose levels have 3 and 45 questions.
class Practice : public AppTest {
 protected:
  static constexpr const char* kHome = "home";
  static constexpr const char* kLocked = "level/b1.png";
  static constexpr const char* kRemoveTwo = "bermain/hint1.png";
  static constexpr const char* kRemoveOne = "bermain/hint2.png";
  static constexpr const char* kChooseTwo = "bermain/hint3.png";
  static constexpr const char* kBadData = "Perhatian: Data soal tidak dapat dibaca.";

  void SetUp() override {
    installSampleData(device, {{3, 45}});
    launch();
  }

  void openQuestion(int index, const std::string& packet = {}) {
    MyHelper::soal = index;
    pupil.open([packet] { return routes::practice(packet); });
  }

  /// Makes the first level one question, with the answers "Benar" and `wrong`, and opens it.
  void openQuestionWith(const VariantList& wrong, const std::string& image = {}) {
    const VariantMap question{{"pertanyaan", "Manakah?"},
                              {"image", image},
                              {"jawaban_benar", "Benar"},
                              {"jawaban", wrong}};
    device.install(sampleFile(0, 0), toPropertyList(VariantList{question}));
    openQuestion(0);
  }

  /// At the shape of the window as it is now: a question of four answers, three of them wrong, in
  /// a bank of three classes, opened from a fresh launch and settled.
  void openAQuestionOfFourAnswersAfresh() {
    installSampleData(device, {{3, 45}});
    launch();
    openQuestionWith(VariantList(3, VariantMap{{"teks", "Salah"}}));
    pupil.wait(1s);
  }

  void answerRight() { tapAndWait("Benar", 1.9s); }
  void answerWrong() { tapAndWait("Salah 1", 1.6s); }

  void loseLastLife() {
    settings().set("nyawa", 1);
    answerWrong();
    pupil.wait(0.5s);
  }

  void takeHint(const char* button) {
    tapAndWait(button);
    tapAndWait("Ya");
  }

  template <class T>
  void settleOn() {
    pupil.waitFor<T>();
    pupil.wait(1.6s);
  }

  std::size_t hearts() const { return pupil.findAll("level/life.png").size(); }
  std::size_t answeredInGrid() const { return pupil.findAll("level/b3.png").size(); }
  std::size_t openInGrid() const { return pupil.findAll("level/b2.png").size(); }

  int liveWrongAnswers() const {
    return pupil.canTap("Salah 1") + pupil.canTap("Salah 2") + pupil.canTap("Salah 3");
  }
};

}  // namespace lumora::test
