#pragma once

#include <gmock/gmock.h>

#include "driver/pupil.h"
#include "driver/sample_data.h"
#include "platform/storage/settings_store.h"

namespace lumora {
class QuestionCard;
}

namespace lumora::test {

/// The base of tests that play the app. A test fails if a screen asks for a built-in file that is
/// not there, and a failed test leaves a picture of its last screen in build/screens/failed/.
class AppTest : public testing::Test {
 protected:
  void TearDown() override;

  /// Starts the app, or starts it again, and waits until the main menu has come in.
  void launch();

  /// Plays `story` on a new device of each shape, for its pictures. The story launches the app.
  void atEveryShape(const std::function<void()>& story);

  void tapAndWait(std::string_view control, Seconds duration = 0.6s) {
    pupil.tap(control);
    pupil.wait(duration);
  }

  /// The question card of the practice or the try-out screen that is shown.
  QuestionCard& questionCard() const;
  /// Scrolls the question card to its end, as a pupil would, and expects every answer there and
  /// the verdict's mark beside the last one to be clear of the tools button that floats over it.
  void expectTheCardsEndClearOfTheTools();
  /// For a short question, the longest of the shipped bank without and with a picture, and every
  /// shipped question whose answers are pictures, each made the two questions of the first level
  /// of the first class: taps the answer at each place in turn, on the first question as `open`
  /// shows it afresh, where it stands, though it shows only in part, or once scrolled into view
  /// where it hardly shows. Expects its mark to be seen beside it, clear of the banner, the header
  /// and the tools button; the question's top to stay in view wherever it and the mark, as high
  /// as it may stand beside its answer, both fit; the card to glide no farther than the mark
  /// needs; and then the next question to start at its top, or, after a wrong answer that the
  /// pupil answers again, the card to be back where it was.
  void expectEveryVerdictSeenWithTheQuestion(const std::function<void()>& open,
                                             bool onwardsAfterAWrongAnswer);
  /// Expects each verdict's mark that is shown to be seen clear of the banner, the header and the
  /// tools button. Returns how many there are.
  std::size_t expectEveryShownMarkSeen();

 private:
  void expectEveryVerdictSeen(const std::function<void()>& open, bool onwardsAfterAWrongAnswer);

 protected:
  template <class T>
  void arriveAt() {
    pupil.waitFor<T>();
    pupil.wait(1.5s);
  }

  template <class T>
  void goBy(std::string_view control) {
    pupil.tap(control);
    arriveAt<T>();
  }

  static SettingsStore& settings() { return runtime().settings(); }

  Device device;
  Pupil pupil{device};
};

}  // namespace lumora::test
