#pragma once

#include "frame/catalogue.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace lumora {

/// A wide button for each subject of a class, with its icon, its name and a number. It places
/// itself under the header, and its buttons pop in one by one.
class SubjectList : public ScrollView {
 public:
  /// The list ends `foot` above the bottom of the screen.
  SubjectList(float foot, const std::vector<LevelEntry>& subjects,
              const std::function<int(int index)>& numberOf,
              const std::function<void(int index)>& buttonClick);

  const std::vector<Button*>& buttons() const { return buttons_; }

 private:
  std::vector<Button*> buttons_;
};

}  // namespace lumora
