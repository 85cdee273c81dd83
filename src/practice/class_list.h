#pragma once

#include "frame/catalogue.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace lumora {

/// The classes of the catalogue in two columns, between the header and the banner. It places
/// itself, and its buttons pop in row by row.
class ClassList : public ScrollView {
 public:
  /// `coveredFoot` is how much of the list's lower end lies under other controls.
  ClassList(const Catalogue& catalogue, std::function<void(int index)> buttonClick,
            float coveredFoot = 0);

  /// Builds the list anew, with a badge on each class that says how much of it is answered.
  void showWithProgress(const Catalogue& catalogue);

  const std::vector<Button*>& buttons() const { return buttons_; }
  /// While the buttons are still coming in or going.
  bool isBusy() const { return !buttons_.empty() && buttons_.back()->isAnimating(); }

 private:
  void addButton(ButtonLook look);
  void arrange();

  std::function<void(int)> buttonClick_;
  float coveredFoot_;
  std::vector<Button*> buttons_;
};

}  // namespace lumora
