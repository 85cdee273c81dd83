#include "play/app_test.h"

#include "frame/main_menu.h"
#include "practice/question_card.h"

namespace lumora::test {

void AppTest::TearDown() {
  EXPECT_THAT(device.missingAssets(), testing::IsEmpty());
  if (HasFailure() && device.isRunning()) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    pupil.picture(std::string("failed/") + test->test_suite_name() + "." + test->name());
  }
}

void AppTest::launch() {
  device.start();
  pupil.waitFor<MainMenu>();
  pupil.wait(1.5s);
}

void AppTest::atEveryShape(const std::function<void()>& story) {
  for (const Shape& shape : {kDesignShape, kTallShape, kWideShape}) {
    SCOPED_TRACE(std::string("at the shape") + shape.suffix);
    device.wipe();
    device.shape = shape;
    story();
  }
}

namespace {

Rect onScreen(const Node& parent, Rect box) {
  const Vec2 top{box.right(), box.top()};
  return Rect::between(parent.toScreen()(box.origin), parent.toScreen()(top));
}

Rect toolsButtonOnScreen(const Pupil& pupil) {
  const Node& tools = pupil.find("bermain/b_help.png");
  return onScreen(*tools.parent(), tools.bounds());
}

}  // namespace

QuestionCard& AppTest::questionCard() const {
  const auto findCard = [](const Node& node, const auto& below) -> QuestionCard* {
    for (const auto& child : node.children()) {
      if (auto* card = dynamic_cast<QuestionCard*>(child.get())) return card;
      if (QuestionCard* card = below(*child, below)) return card;
    }
    return nullptr;
  };
  QuestionCard* card = findCard(pupil.screen(), findCard);
  if (card == nullptr) throw std::runtime_error("no question card is shown");
  return *card;
}

void AppTest::expectTheCardsEndClearOfTheTools() {
  const QuestionCard& card = questionCard();
  // Upwards, as a finger pushes a list on to its end.
  for (int stroke = 0; stroke < 3; ++stroke) pupil.drag({384, 300}, {384, 900}, 0.3s, 0.2s);
  pupil.wait(1.5s);

  const Rect covered = toolsButtonOnScreen(pupil);
  for (const AnswerButton* answer : card.opsi()) {
    EXPECT_FALSE(onScreen(*answer->parent(), answer->bounds()).intersects(covered))
        << answer->name();
  }
  EXPECT_FALSE(onScreen(*card.content(), card.markBox(*card.opsi().back())).intersects(covered));
}

void AppTest::expectAVerdictOnTheLastAnswerClearOfTheTools() {
  const QuestionCard& card = questionCard();
  const AnswerButton& last = *card.opsi().back();
  pupil.tapAt(onScreen(*last.parent(), last.bounds()).origin + Vec2{40, 40});
  pupil.wait(0.6s);
  EXPECT_TRUE(card.showsVerdict());
  EXPECT_FALSE(
      onScreen(*card.content(), card.markBox(last)).intersects(toolsButtonOnScreen(pupil)));
}

}  // namespace lumora::test
