#pragma once

#include "platform/scene/node.h"

namespace lumora {

/// One heart for each life, centred on the node's position.
class LivesRow : public Node {
 public:
  explicit LivesRow(int lives);

  void show(int lives);
};

}  // namespace lumora
