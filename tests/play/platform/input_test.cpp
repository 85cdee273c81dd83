/*
 * Plays touches, keys and wheel turns on a bare scene and checks which control they reach. Buttons
 * append their names to one string, so a single comparison shows who was clicked and in what
 * order, and a stray click spoils it. Lists, pages, messages and a text field then come under the
 * same simulated finger, with waits where movement has to settle.
 */
#include "frame/look.h"
#include "frame/screen.h"
#include "platform/scene/color_layer.h"
#include "platform/ui/button.h"
#include "platform/ui/page_view.h"
#include "platform/ui/text_field.h"
#include "play/platform/empty_scene_test.h"

namespace lumora::test {
namespace {

constexpr Vec2 kMiddle{384, 640};

class Input : public EmptySceneTest {
 protected:
  Button* addButton(Node& parent, Vec2 at, const std::string& name) {
    return parent.add<Button>({.at = at, .name = name}, ButtonLook{"mainmenu/btn.png"},
                              [this, name] { clicks += name; });
  }

  /// 600 high around the middle of the screen, with 2000 of content.
  static ScrollView* addList() {
    // Centred on y 640, the window spans y 340 to 940. At offset 0 it shows the content from 1400
    // to 2000, so content y 1700 lies at screen y 640, and 1200 at 140, below the window.
    auto* list =
        scene().add<ScrollView>({.at = kMiddle, .anchor = anchor::kCentre}, Size{768, 600});
    list->setContentSize({768, 2000});
    return list;
  }

  std::string clicks;
};

TEST_F(Input, TheTopmostLiveControlGetsTheTap) {
  addButton(scene(), kMiddle, "under ");
  const std::function<void(Node&)> ways[] = {[](Node& node) { node.setVisible(false); },
                                             [](Node& node) { node.setEnabled(false); },
                                             [](Node& node) { node.setScale(0); }};
  for (const auto& putOut : ways) {
    putOut(*addButton(scene(), kMiddle, "dead "));
    // The button itself stays live here and its parent is put out, which must silence it just the
    // same.
    Node* menu = scene().add<Node>({});
    addButton(*menu, kMiddle, "under-dead ");
    putOut(*menu);
  }
  scene().add<ColorLayer>({}, kBlack, scene().size());
  pupil.tapAt(kMiddle);

  // A z of 1 beats the order of adding, so the button added later gets nothing.
  addButton(*scene().add<Node>({.z = 1}), kMiddle, "raised");
  addButton(scene(), kMiddle, "later");
  pupil.tapAt(kMiddle);
  EXPECT_EQ(clicks, "under raised");
}

TEST_F(Input, APressComesToNothingWhenItLeavesOrTheButtonDies) {
  Button* button = addButton(scene(), kMiddle, "click");
  pupil.drag(kMiddle, {10, 10});

  pupil.touch(0, TouchPhase::began, kMiddle);
  // Being dead at the release is enough to lose the click; enabling the button afterwards does not
  // bring it back.
  button->setEnabled(false);
  pupil.touch(0, TouchPhase::ended, kMiddle);
  button->setEnabled(true);
  EXPECT_EQ(clicks, "");

  pupil.touch(0, TouchPhase::began, kMiddle);
  // A second finger on the held button adds no second click.
  pupil.touch(1, TouchPhase::began, kMiddle);
  pupil.touch(1, TouchPhase::ended, kMiddle);
  pupil.touch(0, TouchPhase::ended, kMiddle);
  EXPECT_EQ(clicks, "click");

  pupil.touch(0, TouchPhase::began, kMiddle);
  button->removeFromParent();
  pupil.frame();
  pupil.touch(0, TouchPhase::ended, kMiddle);
  EXPECT_EQ(clicks, "click");
}

TEST_F(Input, AListClipsCancelsPressesCoastsAndBouncesBack) {
  ScrollView* list = addList();
  addButton(*list->content(), {384, 1700}, "in");
  const Button* clipped = addButton(*list->content(), {384, 1200}, "clipped");
  pupil.tapAt(Pupil::centreOf(*clipped));
  // Five units of movement still make a tap, while the 200 below cancel the press and scroll.
  pupil.drag(kMiddle, kMiddle + Vec2{0, 5});
  EXPECT_EQ(clicks, "in");

  pupil.drag(kMiddle, kMiddle + Vec2{0, 200}, 0.2s);
  const float lifted = list->offset();
  pupil.wait(3s);
  EXPECT_EQ(clicks, "in");
  EXPECT_GT(list->offset(), lifted + 200);

  pupil.drag(kMiddle, kMiddle - Vec2{0, 1200}, 0.5s, 0.3s);
  EXPECT_LT(list->offset(), 0);
  pupil.wait(2s);
  EXPECT_EQ(list->offset(), 0);
  EXPECT_FALSE(list->isMoving());

  // A turn far past the end stops at 2000 - 600 = 1400.
  director().wheel(kMiddle, {0, -100});
  pupil.wait(2s);
  EXPECT_EQ(list->offset(), 1400);
}

TEST_F(Input, NestedViewsShareDragsByDirection) {
  ScrollView* list = addList();
  // Fills the list's window exactly at offset 0, so a drag from the middle could belong to either
  // view.
  auto* pages = list->content()->add<PageView>({.at = Vec2{0, 1400}}, Size{768, 600});
  for (int page = 0; page < 3; ++page) pages->addPage();

  pupil.drag(kMiddle, kMiddle + Vec2{-60, 10}, 0.5s, 0.3s);
  EXPECT_EQ(pages->currentPage(), 0);
  // The 60 upward are lost on the list, because the drag runs mainly sideways.
  pupil.drag(kMiddle, kMiddle + Vec2{-300, 60});
  pupil.wait(1s);
  EXPECT_EQ(pages->offset(), 768);
  EXPECT_EQ(list->offset(), 0);

  pupil.drag(kMiddle, kMiddle + Vec2{-60, 200});
  EXPECT_EQ(pages->offset(), 768);
  EXPECT_GT(list->offset(), 100);
}

TEST_F(Input, MessagesQueueTakeAllInputAndOutliveTheScreen) {
  addButton(scene(), {384, 100}, "beneath");
  pupil.touch(0, TouchPhase::began, {384, 100});
  showMessage("satu", "A");
  showMessage("dua", "B");
  // The press began before the messages came, yet its release must not click through them.
  pupil.touch(0, TouchPhase::ended, {384, 100});
  pupil.tapAt({384, 100});
  EXPECT_EQ(clicks, "");

  pupil.open(emptyScene);
  EXPECT_EQ(pupil.message(), "A: satu");
  pupil.back();
  EXPECT_EQ(pupil.message(), "B: dua");
  pupil.tap("OK");
  EXPECT_EQ(pupil.message(), "");
}

TEST_F(Input, AFieldTakesTextOnlyWhileFocusedAndErasesWholeCharacters) {
  auto* field = scene().add<TextField>({.at = kMiddle}, "bermain/bx.png", Size{400, 80},
                                       TextStyle{kTitleFont, 36});
  pupil.type("early");
  pupil.tap(*field);
  pupil.type("Zo\në😀");
  // Takes off the whole four-byte emoji; the line break before it was never let in.
  pupil.press(Key::backspace);
  pupil.back();
  pupil.type("late");
  EXPECT_EQ(field->text(), "Zoë");
}

}  // namespace
}  // namespace lumora::test
