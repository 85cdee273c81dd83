/*
 * Feeds the app random inputs drawn from one seeded generator, to reach states that no scripted
 * test thinks of. A burst first settles whether the pupil is diligent, then alternates one input
 * with a stretch of time. Taps go to controls that can really be hit, weighted by how seldom they
 * were used on that screen, so play keeps spreading to new places. walkHome then shows that there
 * is a way back to the main menu from wherever the burst ended.
 */
#include "play/whole_app/restless_pupil.h"

#include <cxxabi.h>

#include <array>
#include <utility>

#include "frame/entry_points.h"
#include "frame/main_menu.h"
#include "platform/scene/director.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace lumora::test {
namespace {

// callDapetAds stands here twice and so is drawn twice as often as the others.
constexpr std::array kEntryPoints{
    entry::callDapetAds,      entry::callDapetAds,   entry::callGakDapetAds,     entry::callHintBox,
    entry::callAddHintAmount, entry::callResumeGame, entry::callFailedDialogHint};
constexpr std::array kKeys{Key::backspace, Key::enter, Key::left, Key::right, Key::up, Key::space};
// Includes markup, a path, format specifiers and bytes that are not valid UTF-8, which the input
// fields have to bear.
constexpr std::array kTexts{"Dayu", " ", "Zoë 🐝", "<&amp;>", "../..", "%s%n", "\xFF\xC3"};

void collectControls(Node& node, std::vector<Node*>& controls) {
  // An unreachable node hides its whole subtree. A scroll view is not a control itself, but its
  // children are still visited.
  if (!node.reachable()) return;
  if (node.takesTouches() && dynamic_cast<ScrollView*>(&node) == nullptr) controls.push_back(&node);
  for (const auto& child : node.children()) collectControls(*child, controls);
}

const auto& anyOf(const auto& choices, Random& random) {
  // `choices` must not be empty, as the upper bound would become -1.
  return choices[random.integer(0, static_cast<int>(choices.size()) - 1)];
}

}  // namespace

void RestlessPupil::burst(long most) {
  diligent_ = chance(0.6F);
  for (long left = std::min<long>(most, random_.integer(20, 250)); left > 0; --left) {
    act();
    ++inputs_;
    letTimePass();
    if (runtime().isQuitting() || chance(0.0005F)) device_.start();
  }
}

void RestlessPupil::act() {
  // When diligent, about 93% of inputs are taps on controls, 0.7% back (0.07 * 0.1) and 6.3% odd
  // ones; otherwise 60%, 10% and 30%.
  if (chance(diligent_ ? 0.93F : 0.6F)) {
    tapSomeControl();
  } else if (chance(diligent_ ? 0.1F : 0.25F)) {
    pupil_.back();
  } else {
    doSomethingOdd();
  }
}

void RestlessPupil::tapSomeControl() {
  const std::vector<Node*> controls = liveControls();
  if (controls.empty()) return;

  std::vector<double> appeals;
  appeals.reserve(controls.size());
  for (Node* control : controls) appeals.push_back(appeal(*control));
  Node& chosen =
      *controls[std::discrete_distribution(appeals.begin(), appeals.end())(random_.engine())];
  // The identity and the centre are read before the tap, which may leave the screen and destroy
  // the control. The second tap therefore uses the point, not the node.
  ++uses_[identityOf(chosen)];

  const Vec2 point = Pupil::centreOf(chosen);
  pupil_.tapAt(point);
  if (chance(0.1F)) pupil_.tapAt(point);
}

void RestlessPupil::doSomethingOdd() {
  Director& director = runtime().director();
  const Vec2 here = anywhere();
  const Vec2 there = anywhere();
  switch (random_.integer(0, 8)) {
    case 0:
      return pupil_.tapAt(here);
    case 1:
      return pupil_.drag(here, there, Seconds(random_.real(0.02F, 0.3F)));
    case 2:
      return director.wheel(here, {0, random_.real(-5, 5)});
    case 3:
      return pupil_.type(anyOf(kTexts, random_));
    case 4:
      return pupil_.press(anyOf(kKeys, random_));
    case 5:
      return anyOf(kEntryPoints, random_)();
    case 6:
      device_.enterBackground();
      pupil_.frame();
      return device_.enterForeground();
    default: {
      // A second finger lands on a control and lifts whenever it next comes to this.
      const std::vector<Node*> controls = liveControls();
      const Vec2 point = controls.empty() ? here : Pupil::centreOf(*anyOf(controls, random_));
      // The finger has to lift where it last rested before it can land anew; `resting_` keeps the
      // new place for the next lift.
      pupil_.touch(1, TouchPhase::ended, resting_);
      return pupil_.touch(1, TouchPhase::began, resting_ = point);
    }
  }
}

void RestlessPupil::letTimePass() {
  noteScreen();
  if (isInAGame() && chance(0.02F)) return sitOutTheRound();

  // Mostly too short for an animation to end; now and then long enough for a clock to run out.
  const float seconds = chance(0.02F)                     ? random_.real(30, 4000)
                        : chance(diligent_ ? 0.8F : 0.3F) ? random_.real(0.5F, 2.5F)
                                                          : random_.real(0, 0.5F);
  const Seconds usual = pupil_.frameTime;
  const int frames = random_.integer(2, 8);
  // The time is split evenly: 2 s over 4 frames gives 0.5 s each.
  pupil_.frameTime = Seconds(seconds) / frames;
  for (int frame = 0; frame < frames; ++frame) {
    pupil_.frame();
    noteScreen();
  }
  pupil_.frameTime = usual;
}

bool RestlessPupil::isInAGame() const {
  return pupil_.screen().width() > pupil_.screen().height();
}

void RestlessPupil::sitOutTheRound() {
  // A game's clock does not follow a long frame, so its time has to pass in short ones.
  const Seconds usual = std::exchange(pupil_.frameTime, 0.1s);
  pupil_.wait(125s);
  pupil_.frameTime = usual;
  noteScreen();
}

bool RestlessPupil::walkHome() {
  constexpr int kPatience = 80;
  // Without diligence the taps below follow novelty alone and are not drawn towards right answers.
  diligent_ = false;
  // A second finger still resting on a control could disturb the walk.
  pupil_.touch(1, TouchPhase::ended, resting_);
  const Seconds usual = std::exchange(pupil_.frameTime, 0.25s);
  bool home = false;
  int backsInVain = 0;
  for (int step = 0; step < kPatience && !home; ++step) {
    const std::string before = screenName();
    // Two back presses that change nothing suggest a screen that needs a choice, so a control is
    // tapped instead. If that tap changes nothing either, it counts as the first vain step and one
    // more back press follows.
    if (backsInVain < 2) {
      pupil_.back();
    } else {
      tapSomeControl();
      backsInVain = 0;
    }
    pupil_.wait(2.5s);
    // Back may quit the app, which then has to be started again for the walk to go on.
    if (runtime().isQuitting()) device_.start();
    backsInVain = screenName() == before ? backsInVain + 1 : 0;
    // Being on the main menu is not enough: a dialog over it would keep the start button from
    // being tapped.
    home = pupil_.isOn<MainMenu>() && pupil_.canTap("mainmenu/btn_mulai.png");
  }
  pupil_.frameTime = usual;
  return home;
}

void RestlessPupil::noteScreen() {
  reached_.insert(screenName());
}

std::vector<Node*> RestlessPupil::liveControls() const {
  Director& director = runtime().director();
  std::vector<Node*> controls;
  collectControls(pupil_.screen(), controls);
  collectControls(director.overlay(), controls);
  // Keeps only controls whose centre is on the screen and gets the touch there; others are
  // scrolled out or covered.
  std::erase_if(controls, [&](Node* control) {
    const Vec2 centre = Pupil::centreOf(*control);
    return !pupil_.screen().box().contains(centre) || director.touchTargetAt(centre) != control;
  });
  return controls;
}

double RestlessPupil::appeal(Node& control) {
  // An unused control weighs 1, one used three times 0.5, and one used 99 times 0.1.
  const double novelty = 1 / std::sqrt(1.0 + uses_[identityOf(control)]);
  if (!diligent_) return novelty;
  const auto* button = dynamic_cast<const Button*>(&control);
  const bool isAnswer =
      button != nullptr && button->look().normal.starts_with("bermain/btn_pilihan");
  // With one right and three wrong choices the weights are 3 and 0.5 each, so the right one gets 3
  // / 4.5, about two thirds, of the taps on answers.
  if (isAnswer) return control.name() == "0" ? 3 : 0.5;
  // Home weighs a sixth, so a diligent pupil seldom abandons a round.
  return control.name() == "home" ? novelty / 6 : novelty;
}

std::string RestlessPupil::identityOf(const Node& control) const {
  const auto* button = dynamic_cast<const Button*>(&control);
  // Controls that are not buttons share one count per screen.
  if (button == nullptr) return screenName();
  return screenName() + button->look().normal +
         (button->title() != nullptr ? button->title()->text() : "");
}

std::string RestlessPupil::screenName() const {
  const Scene& screen = pupil_.screen();
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, nullptr), std::free);
  // Skips the namespace, so "lumora::MainMenu" becomes "MainMenu". The returned string is a copy,
  // made before `name` frees the buffer.
  return name.get() + std::string_view("lumora::").size();
}

Vec2 RestlessPupil::anywhere() {
  return {random_.real(0, pupil_.screen().width()), random_.real(0, pupil_.screen().height())};
}

}  // namespace lumora::test
