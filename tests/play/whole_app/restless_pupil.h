#pragma once

#include <map>
#include <set>

#include "driver/pupil.h"
#include "platform/core/random.h"

namespace lumora::test {

/// Does anything at any moment, by a seed: taps, double taps, drags, several fingers, typing, keys,
/// the background, the host's entry points and restarts. It favours the controls that it has used
/// least, which is what takes it to every screen.
class RestlessPupil {
 public:
  RestlessPupil(Device& device, Pupil& pupil, std::uint32_t seed)
      : device_(device), pupil_(pupil), random_(seed) {}

  /// Gives up to `most` inputs in one mood.
  void burst(long most);

  /// Finds the main menu with the back key and visible controls alone; false if it cannot.
  bool walkHome();

  long inputs() const { return inputs_; }
  /// The class names of the screens that it has been on.
  const std::set<std::string>& reached() const { return reached_; }

 private:
  void act();
  void tapSomeControl();
  void doSomethingOdd();
  void letTimePass();
  bool isInAGame() const;
  void sitOutTheRound();
  void noteScreen();

  std::vector<Node*> liveControls() const;
  double appeal(Node& control);
  std::string identityOf(const Node& control) const;
  std::string screenName() const;
  Vec2 anywhere();
  bool chance(float probability) { return random_.real(0, 1) < probability; }

  Device& device_;
  Pupil& pupil_;
  Random random_;
  /// A diligent pupil seldom backs out, and so gets to the end of a set or a test.
  bool diligent_ = false;
  Vec2 resting_;  // The second finger.
  long inputs_ = 0;
  std::map<std::string, int> uses_;
  std::set<std::string> reached_;
};

}  // namespace lumora::test
