#pragma once

#include "platform/scene/color_layer.h"

#include <functional>

namespace lumora {

class DataError;
class ScrollView;
class Variant;

inline constexpr const char* kFormulaFile = "rumus.plist";
/// The most of a formula's picture that its list shows at once on the narrowest screen, in points,
/// which at the scale of 1 are the picture's pixels. A sheet that names a larger one is refused
/// before it is taken.
inline constexpr Size kFormulaPicturePlace{768, 870};

struct FormulaTopic {
  std::string name;
  std::vector<std::string> pictures;
};

/// The topics of the formula sheet `root`. One that lacks its name or its pictures is left out and
/// told to `onFlaw`, and so is a sheet that holds no list.
std::vector<FormulaTopic> readFormulaTopics(const Variant& root,
                                            const std::function<void(const DataError&)>& onFlaw);

/// The formula cards, one topic at a time.
class FormulaSheet : public ColorLayer {
 public:
  explicit FormulaSheet(Size size);

 private:
  static std::vector<FormulaTopic> readTopics();
  void tombolRumusClick(std::size_t topic);

  std::vector<FormulaTopic> topics_ = readTopics();
  ScrollView* list_;
  std::vector<Node*> buttons_;
};

}  // namespace lumora
