/*
 * Drives the app through a simulated device and pupil, and measures whether the answers and
 * verdict marks of the question card stay in view. Boxes are converted to screen coordinates
 * before they are compared, with y growing upwards from the banner at the bottom to the header at
 * the top. One path feeds the verdict checks: questions are gathered from the built-in sets and
 * the served store, each is installed as the first level's file, and the screen is then opened
 * afresh for each of its answers. Lookups throw when the wanted node is not shown, so a caller
 * never measures a null one.
 */
#include "play/app_test.h"

#include "driver/sample_store.h"
#include "frame/catalogue.h"
#include "frame/look.h"
#include "frame/main_menu.h"
#include "platform/storage/files.h"
#include "platform/storage/property_list.h"
#include "practice/question_card.h"
#include "practice/tools_panel.h"

namespace lumora::test {

// The missing assets are checked first, so that one of them counts as a failure in time for the
// picture below. The picture needs a running app, hence the second condition.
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
    // Wiped before each story, so that nothing one shape's story saved reaches the next. The
    // device keeps the last shape once the loop is over.
    device.wipe();
    device.shape = shape;
    story();
  }
}

namespace {

constexpr const char* kRightMark = "bermain/j_true.png";
constexpr const char* kWrongMark = "bermain/j_false.png";

// `box` must be in the coordinates of `parent`, which is why callers pass a node's parent together
// with its bounds. Converting two opposite corners, rather than the origin alone, carries the
// parent's scale into the size.
Rect onScreen(const Node& parent, Rect box) {
  const Vec2 top{box.right(), box.top()};
  return Rect::between(parent.toScreen()(box.origin), parent.toScreen()(top));
}

// Searches depth first and returns the first match, or null. `node` itself is not tested, only
// what lies below it.
template <class T>
T* findBelow(const Node& node) {
  for (const auto& child : node.children()) {
    if (auto* found = dynamic_cast<T*>(child.get())) return found;
    if (T* found = findBelow<T>(*child)) return found;
  }
  return nullptr;
}

/// Also while it has stepped aside.
const Node& toolsButton(const Pupil& pupil) {
  const ToolsPanel* tools = findBelow<ToolsPanel>(pupil.screen());
  if (tools == nullptr) throw std::runtime_error("no tools button is shown");
  return *tools->help();
}

/// What it covers as it is drawn now.
Rect toolsButtonOnScreen(const Pupil& pupil) {
  const Node& tools = toolsButton(pupil);
  // A button that has shrunk to nothing covers nothing, so the box is empty rather than a point
  // where the button stands.
  if (tools.scale().x <= 0) return {};
  return onScreen(*tools.parent(), tools.bounds());
}

/// Where it stands at its full size.
Rect toolsButtonAtFullSize(const Pupil& pupil) {
  const Node& tools = toolsButton(pupil);
  // Works from the unscaled size, so the result holds even while the button is shrunk. With a
  // width of 100, an anchor of 0.5 and a position of 300, the left edge is 250.
  const Vec2 corner =
      tools.position() - Vec2{tools.width() * tools.anchor().x, tools.height() * tools.anchor().y};
  return onScreen(*tools.parent(), {corner, tools.size()});
}

/// The top of the question: that of its counter, which stands on the panel's edge.
float questionTop(const Pupil& pupil) {
  const Node& counter = pupil.find("bermain/panelindex.png");
  return onScreen(*counter.parent(), counter.bounds()).top();
}

Rect markOnScreen(const QuestionCard& card, const AnswerButton& answer) {
  return onScreen(*card.content(), card.markBox(answer));
}

/// The verdict's mark, right or wrong, that is shown.
Rect shownMark(const Pupil& pupil, bool right) {
  // A mark may be in the tree without being visible; a scale above zero is what tells the shown
  // one apart.
  const std::vector<Node*> marks = pupil.findAll(right ? kRightMark : kWrongMark);
  const auto shown =
      std::ranges::find_if(marks, [](const Node* mark) { return mark->scale().x > 0; });
  if (shown == marks.end()) throw std::runtime_error("no mark is shown");
  return onScreen(*(*shown)->parent(), (*shown)->bounds());
}

/// The tallest question of those that the app ships, with a picture or without, whatever else
/// the device holds.
VariantMap tallestShipped(bool withPicture) {
  const Files shipped({}, runtime().files().assetRoots());
  VariantMap tallest;
  std::size_t longest = 0;
  for (const ClassEntry& entry : readCatalogue(shipped)) {
    for (const LevelEntry& level : entry.levels) {
      const std::optional<Variant> list =
          parsePropertyList(shipped.read(level.questionFile).value());
      for (const Variant& question : list.value().asList()) {
        const VariantMap& map = question.asMap();
        const auto image = map.find("image");
        const bool hasPicture = image != map.end() && !image->second.asString().empty();
        // Length in bytes of the text stands in for height; nothing is laid out here. Of equally
        // long questions the first is kept, and the map stays empty if none qualifies.
        const std::size_t length = map.at("pertanyaan").asString().size();
        if (hasPicture != withPicture || length <= longest) continue;
        longest = length;
        tallest = map;
      }
    }
  }
  return tallest;
}

/// Every question of the built-in sets and of the served store whose answers are pictures, named
/// by its file and its number from 1.
std::vector<std::pair<std::string, VariantMap>> shippedWithPictureAnswers() {
  // Keyed by name, so a question file that several levels share is listed once, and the questions
  // come out in a fixed order whatever order the directory is read in.
  std::map<std::string, std::string> files;
  const Files shipped({}, runtime().files().assetRoots());
  for (const ClassEntry& entry : readCatalogue(shipped)) {
    for (const LevelEntry& level : entry.levels) {
      files.emplace(level.questionFile, shipped.read(level.questionFile).value());
    }
  }
  for (const auto& packet :
       std::filesystem::directory_iterator(servedDirectory() / "store" / "paket")) {
    files.emplace(packet.path().filename().string(), readFile(packet.path() / "soal.xml").value());
  }

  std::vector<std::pair<std::string, VariantMap>> found;
  for (const auto& [name, text] : files) {
    const Variant root = parsePropertyList(text).value();
    // A question file holds either a bare list or a map with the list under "data_soal".
    const VariantList& questions = root.isMap() ? root["data_soal"].asList() : root.asList();
    for (std::size_t number = 1; const Variant& question : questions) {
      const VariantList& answers = question["jawaban"].asList();
      if (std::ranges::any_of(
              answers, [](const Variant& answer) { return !answer["image"].asString().empty(); })) {
        found.emplace_back(name + ", question " + std::to_string(number), question.asMap());
      }
      // Counts the skipped questions too, so the number is the place in the file: if only the
      // first and third have picture answers, they are named 1 and 3.
      ++number;
    }
  }
  return found;
}

std::vector<std::pair<std::string, VariantMap>> questionsToAnswer() {
  const VariantList wrong{VariantMap{{"teks", "Salah 1"}}, VariantMap{{"teks", "Salah 2"}},
                          VariantMap{{"teks", "Salah 3"}}};
  std::vector<std::pair<std::string, VariantMap>> questions{
      {"a short question",
       {{"pertanyaan", "Manakah?"}, {"jawaban_benar", "Benar"}, {"jawaban", wrong}}},
      {"the longest question", tallestShipped(false)},
      {"the longest question with a picture", tallestShipped(true)}};
  std::ranges::move(shippedWithPictureAnswers(), std::back_inserter(questions));
  return questions;
}

/// Puts the pictures that `question` names from the served store where an installed packet has
/// them.
void installStorePictures(Device& device, const VariantMap& question) {
  std::vector<std::string> pictures;
  const auto add = [&](const Variant& part) {
    if (const std::string picture = part["image"].asString(); !picture.empty()) {
      pictures.push_back(picture);
    }
  };
  add(question);
  for (const char* key : {"jawaban", "jawaban_benar"}) {
    const auto answers = question.find(key);
    if (answers == question.end()) continue;
    // An entry may be a single answer or a list of them, so both forms are looked through.
    if (answers->second.isMap()) add(answers->second);
    for (const Variant& answer : answers->second.asList()) add(answer);
  }
  for (const std::string& picture : pictures) {
    // A picture that the served store does not have is passed over, leaving the app to find it
    // among its own files.
    if (const auto served = readFile(servedDirectory() / "store" / picture)) {
      device.install(picture, *served);
    }
  }
}

}  // namespace

QuestionCard& AppTest::questionCard() const {
  // A lambda cannot call itself by name, so it is handed to itself as `below`.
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
  // No answer has been tapped: markBox tells where the mark would stand, so the room for it is
  // checked without a verdict.
  EXPECT_FALSE(onScreen(*card.content(), card.markBox(*card.opsi().back())).intersects(covered));
}

std::size_t AppTest::expectEveryShownMarkSeen() {
  const QuestionCard& card = questionCard();
  // Taken from the card itself, not from its content, which moves as the card scrolls.
  const float viewTop = card.toScreen()(Vec2{0, card.height()}).y;
  std::size_t shown = 0;
  for (const char* picture : {kRightMark, kWrongMark}) {
    for (const Node* mark : pupil.findAll(picture)) {
      if (mark->scale().x <= 0) continue;
      ++shown;
      const Rect box = onScreen(*mark->parent(), mark->bounds());
      EXPECT_GE(box.bottom(), kBannerHeight - 0.5F) << "a mark is under the banner";
      EXPECT_LE(box.top(), viewTop + 0.5F) << "a mark is under the header";
      EXPECT_FALSE(box.intersects(toolsButtonOnScreen(pupil))) << "a mark is under the tools";
    }
  }
  // With no mark shown the expectations above are never reached, so a caller that counts on marks
  // must check this number.
  return shown;
}

// The questions are gathered before the first `open`, and that already asks runtime() for the
// asset roots.
void AppTest::expectEveryVerdictSeenWithTheQuestion(const std::function<void()>& open,
                                                    bool onwardsAfterAWrongAnswer) {
  for (const auto& [what, question] : questionsToAnswer()) {
    SCOPED_TRACE(what);
    installStorePictures(device, question);
    // The question is installed twice so that there is a next one to move on to. Each round
    // overwrites the same file, which must be in place before `open` reads it.
    device.install(sampleFile(0, 0), toPropertyList(VariantList{question, question}));
    expectEveryVerdictSeen(open, onwardsAfterAWrongAnswer);
  }
}

void AppTest::expectEveryVerdictSeen(const std::function<void()>& open,
                                     bool onwardsAfterAWrongAnswer) {
  open();
  // The first `open` serves both to count the answers and to test place 0; later places reopen the
  // screen, so four answers take four openings.
  const std::size_t places = questionCard().opsi().size();
  for (std::size_t place = 0; place < places; ++place) {
    SCOPED_TRACE("the answer at place " + std::to_string(place + 1));
    if (place > 0) open();
    QuestionCard& card = questionCard();
    const AnswerButton& answer = *card.opsi()[place];
    const float viewTop = card.toScreen()(Vec2{0, card.height()}).y;
    // An answer that shows only in part is tapped where it shows; one that hardly shows is
    // scrolled into view first.
    constexpr float kTappable = 60;
    // Measured anew at each call, since the card can move between the calls.
    const auto answerBox = [&] { return onScreen(*answer.parent(), answer.bounds()); };
    if (answerBox().top() < kBannerHeight + kTappable) {
      // Drags by just enough to bring the answer's bottom 20 above the banner: if it lies 30 below
      // the banner's edge, the drag is 50 long.
      pupil.drag({20, 500}, {20, 500 + kBannerHeight - answerBox().bottom() + 20}, 0.5s, 0.5s);
      pupil.wait(1s);
    }
    // Taken after any scrolling into view, so that only movement caused by the tap counts as a
    // glide.
    const float before = card.offset();
    const bool topInView = questionTop(pupil) <= viewTop + 0.5F;
    // Beside a tall answer its mark may stand as high as the answer's top.
    const Rect centred = markOnScreen(card, answer);
    // The highest the mark's bottom may be, either centred or with its top level with the
    // answer's. For an answer's top at 500, a mark 60 tall and a centred bottom at 400, it is 440;
    // a question top at 1100 then needs a view 660 high.
    const float highest = std::max(centred.bottom(), answerBox().top() - centred.size.height);
    const bool bothFit = questionTop(pupil) - highest <= viewTop - kBannerHeight;

    // Taps 30 above the answer's bottom, or above the banner where that hides the bottom. As at
    // least 60 of the answer shows above the banner, the point lies within it.
    pupil.tapAt({answerBox().left() + 40, std::max(answerBox().bottom(), kBannerHeight) + 30});
    pupil.wait(0.6s);
    // A failure here leaves this function only: the question's remaining places are skipped, and
    // the caller goes on with the next question.
    ASSERT_TRUE(card.showsVerdict());
    const Rect mark = shownMark(pupil, answer.isRight());
    EXPECT_TRUE(mark.bottom() >= answerBox().bottom() - 0.5F &&
                mark.top() <= answerBox().top() + 0.5F)
        << "the mark is not beside its answer";
    EXPECT_GE(mark.bottom(), kBannerHeight - 0.5F) << "the mark is under the banner";
    EXPECT_LE(mark.top(), viewTop + 0.5F) << "the mark is under the header";
    EXPECT_FALSE(mark.intersects(toolsButtonOnScreen(pupil))) << "the mark is under the tools";
    if (topInView && bothFit) {
      EXPECT_LE(questionTop(pupil), viewTop + 0.5F) << "the question's top is under the header";
    } else if (topInView && questionTop(pupil) > viewTop + 0.5F) {
      EXPECT_NEAR(mark.top(), answerBox().top(), 0.5F)
          << "the mark could stand higher and keep more of the question in view";
    }
    if (std::abs(card.offset() - before) > 0.5F) {
      const bool atBanner = std::abs(mark.bottom() - kBannerHeight) < 0.5F;
      // Uses the full size, since the button may have stepped aside for the mark. A glide has just
      // two proper ends: the mark resting on the banner, or 20 above the tools button.
      const float aboveTools = toolsButtonAtFullSize(pupil).top() + 20;
      const bool atTools = std::abs(mark.bottom() - aboveTools) < 0.5F;
      EXPECT_TRUE(atBanner || atTools) << "the card glided farther than the mark needs";
    }

    // Decided before the wait, as the next question may replace the screen that holds `answer`.
    // Below, the card is looked up again for the same reason.
    const bool onwards = answer.isRight() || onwardsAfterAWrongAnswer;
    pupil.wait(2.5s);
    // The next question of the practice is a screen of its own.
    const QuestionCard& after = questionCard();
    if (onwards) {
      EXPECT_EQ(after.offset(), 0) << "the next question does not start at its top";
      EXPECT_LE(questionTop(pupil), viewTop + 0.5F);
    } else {
      EXPECT_NEAR(after.offset(), before, 0.5F) << "the card is not back where it was";
    }
    EXPECT_EQ(toolsButton(pupil).scale().x, 1) << "the tools button has not come back";
  }
}

}  // namespace lumora::test
