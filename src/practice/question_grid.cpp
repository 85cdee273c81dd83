/*
 * Builds a paged grid of numbered buttons from the stored progress of a question set and leads
 * from a tap to the practice screen. The states are read once, on construction, so the grid is a
 * snapshot of the progress at that moment. The chosen question travels through the shared
 * MyHelper::soal, while the route itself is given only the packet. Both ways out, a choice and the
 * way home, end in the same closing animation.
 */
#include "practice/question_grid.h"

#include <array>

#include "frame/backdrop.h"
#include "frame/header.h"
#include "frame/look.h"
#include "frame/motions.h"
#include "frame/routes.h"
#include "frame/sounds.h"
#include "platform/core/log.h"
#include "platform/ui/page_view.h"
#include "practice/lives_row.h"

namespace lumora {
namespace {

constexpr int kPerPage = 20;
constexpr int kPerRow = 4;
constexpr float kFirstRowDepth = 390;
constexpr Vec2 kStep{160, 150};
constexpr Seconds kStagger = 0.05s;
constexpr Vec2 kNumberLift{0, 4};
constexpr float kNumberWidth = 108;
constexpr TextStyle kNumber{.font = kTitleFont, .size = 60, .outline = {kBlack, 6}};

constexpr float kPageBadgeDepth = 215;
constexpr Vec2 kPageLabelLift{0, 9};
constexpr Vec2 kArrowFromBadge{242, 0};

ButtonLook lookOf(QuestionState state) {
  if (state == QuestionState::locked) return {"level/b1.png", "level/b1.png"};
  if (state == QuestionState::open) return {"level/b2.png", "level/b2_.png"};
  return {"level/b3.png", "level/b3_.png"};
}

}  // namespace

QuestionGrid::QuestionGrid(std::string packet, Options options)
    : packet_(std::move(packet)), options_(std::move(options)) {
  const QuestionSet set(files(), settings(), packet_);
  const std::vector<QuestionState> states = set.states();

  add<Backdrop>({}, options_.underlay, options_.patternTint);
  pages_ = add<PageView>({}, size());
  for (int first = 0; first < std::ssize(states); first += kPerPage) addPage(states, first);
  auto* header = add<Header>({}, [this] { homeClick(); });
  header->add<LivesRow>({.at = header->size().centre()}, set.lives());
  addPageControls();
  startMusic();
}

// With 45 questions the pages hold 20, 20 and 5. The last has (5 + 3) / 4 = 2 rows, of 4 columns
// and 1, and each row is offset by its own number of columns.
void QuestionGrid::addPage(const std::vector<QuestionState>& states, int first) {
  debugLog("page: %d", pages_->pageCount());
  Node& page = *pages_->addPage();
  const int count = std::min(kPerPage, static_cast<int>(states.size()) - first);
  const int rows = (count + kPerRow - 1) / kPerRow;

  for (int row = 0; row < rows; ++row) {
    const int columns = std::min(kPerRow, count - row * kPerRow);
    if (!packet_.empty()) {
      debugLog("row: %d", rows);
      debugLog("col: %d", columns);
    }
    for (int column = 0; column < columns; ++column) {
      const Vec2 place{width() / 2 + offsetInRow(column, columns, kStep.x),
                       height() - kFirstRowDepth - kStep.y * static_cast<float>(row)};
      const int question = first + row * kPerRow + column;
      addQuestion(page, place, question, states[question]);
    }
  }
}

// A locked button can still be tapped, but it carries kLocked in place of its index and shows no
// number.
void QuestionGrid::addQuestion(Node& page, Vec2 place, int question, QuestionState state) {
  const int choice = state == QuestionState::locked ? kLocked : question;
  auto* button =
      page.add<Button>({.at = place}, lookOf(state), [this, choice] { tombolClick(choice); });
  if (choice != kLocked) {
    button
        ->add<Label>({.at = button->size().centre() + kNumberLift},
                     MyHelper::ToString(question + 1), kNumber)
        ->shrinkToWidth(kNumberWidth);
  }
  // The index counts through the whole set, not the page: the first button of the second page,
  // question 20, gets 20 * 0.05 = 1 s.
  popIn(button, kStagger * question);
  buttons_.push_back(button);
}

void QuestionGrid::addPageControls() {
  const Vec2 place{width() / 2, height() - kPageBadgeDepth};
  pageBadge_ = add<Sprite>({.at = place}, "level/level.png");
  pageLabel_ = pageBadge_->add<Label>({.at = pageBadge_->size().centre() + kPageLabelLift}, "",
                                      TextStyle{.font = kTitleFont, .size = 60});
  next_ =
      add<Button>({.at = place + kArrowFromBadge},
                  ButtonLook{"level/b_right.png", "level/b_right2.png"}, [this] { nextClick(); });
  previous_ =
      add<Button>({.at = place - kArrowFromBadge},
                  ButtonLook{"level/b_left.png", "level/b_left2.png"}, [this] { prevClick(); });
  for (Node* control : {pageBadge_, next_, previous_}) popIn(control);

  // A swipe turns the pages too.
  showCurrentPage();
  everyFrame("page", [this](Seconds) { showCurrentPage(); });
}

// Hiding the arrows at both ends is what bounds the page number, as nextClick() and prevClick() do
// not check it themselves.
void QuestionGrid::showCurrentPage() {
  const int page = pages_->currentPage();
  pageLabel_->setText("LEVEL " + MyHelper::ToString(page + 1));
  previous_->setVisible(page > 0);
  next_->setVisible(page + 1 < pages_->pageCount());
}

void QuestionGrid::nextClick() {
  playTap();
  pages_->turnTo(pages_->currentPage() + 1);
}

void QuestionGrid::prevClick() {
  playTap();
  pages_->turnTo(pages_->currentPage() - 1);
}

// Once a question is chosen, a tap on a locked one must not reach the assignment, or it would
// replace the choice with -1 while the screen is leaving. A tap on another open question does
// replace it, unless firstChoiceStands is set.
void QuestionGrid::tombolClick(int question) {
  if (hasChosen_ && (question == kLocked || options_.firstChoiceStands)) return;
  MyHelper::soal = question;
  if (question == kLocked) return;

  hasChosen_ = true;
  leave(0.5s, [packet = packet_] { return routes::practice(packet); });
}

void QuestionGrid::homeClick() {
  leave(0.25s, options_.home);
}

// The buttons of all pages and the arrows shrink side by side, while the badge's run alone sets
// the time: it shrinks, waits for `pause` and then changes the screen.
void QuestionGrid::leave(Seconds pause, SceneFactory route) {
  playTap();
  beginLeave();
  shrinkAway(buttons_);
  shrinkAway(std::array{next_, previous_});
  pageBadge_->run(shrink(), wait(pause), leaveTo(std::move(route), kFromGrid));
}

}  // namespace lumora
