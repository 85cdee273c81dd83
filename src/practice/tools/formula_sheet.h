#pragma once

#include "platform/scene/color_layer.h"

namespace lumora {

class ScrollView;

/// The formula cards, one topic at a time.
class FormulaSheet : public ColorLayer {
 public:
  explicit FormulaSheet(Size size);

 private:
  struct Topic {
    std::string name;
    std::vector<std::string> pictures;
  };

  /// Leaves out a topic that lacks its name or its pictures.
  static std::vector<Topic> readTopics();
  void tombolRumusClick(std::size_t topic);

  std::vector<Topic> topics_ = readTopics();
  ScrollView* list_;
  std::vector<Node*> buttons_;
};

}  // namespace lumora
