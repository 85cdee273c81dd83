#pragma once

#include "frame/catalogue.h"
#include "frame/progress_table.h"
#include "frame/screen.h"

namespace lumora {

class ScrollView;

/// What the two usage reports share: a list under the header, whose entries fade in and out.
class ReportScreen : public Screen {
 protected:
  ReportScreen();

  /// Sets the height of the list's content; do so before adding to it.
  void setListHeight(float height);

  /// A box whose centre lies `depth` below the top of the list, `offset` from its middle.
  Node* addBox(Size size, float offset, float depth);
  /// The class's picture, and beside it the box for its summary, which is returned.
  Node* addClass(const ClassEntry& entry, float pictureScale, float depth);

  static std::string fraction(Tally tally);
  /// The two lines on when the class was last practised.
  static std::string lastPlayed(const ClassEntry& entry);

  /// Fades the report out and, `pause` later, runs `leave`. Ignored while entries are fading.
  void fadeOutThen(Seconds pause, Action leave);

  virtual void homeClick() = 0;

 private:
  void onBack() override { homeClick(); }
  Vec2 inList(float offset, float depth) const;

  Label* title_;
  ScrollView* list_;
};

}  // namespace lumora
