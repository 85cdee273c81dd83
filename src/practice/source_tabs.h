#pragma once

#include "platform/ui/button.h"

namespace lumora {

/// The pair of tabs at the foot of the hub and of the packet list, by which the pupil changes
/// between the regular questions and the packets. It places itself.
class SourceTabs : public Node {
 public:
  enum class Tab { regular, packets };

  /// `current` is marked and dead; the other one calls `otherClick`.
  SourceTabs(Tab current, std::function<void()> otherClick);

  float tabHeight() const { return children().front()->height(); }
  void slideAway();
};

}  // namespace lumora
