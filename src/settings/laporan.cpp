/*
 * Shows a picture, a tally and a "Detail" button for each class in the catalogue. The index of a
 * class in the catalogue also selects its scores in MyHelper::data_score and the report that its
 * button opens, so the two must be in the same order.
 */
#include "settings/laporan.h"

#include "frame/admob_helper.h"
#include "frame/look.h"
#include "frame/routes.h"
#include "platform/ui/button.h"

namespace lumora {
namespace {

constexpr float kFirstDepth = 162;
constexpr float kPitch = 310;
constexpr float kMargins = 14;
constexpr float kPictureScale = 0.8F;

// In the box.
constexpr Vec2 kSummary{20, 190};
constexpr Vec2 kDetailButton{212.5F, 72};
constexpr TextStyle kSummaryText{.font = kTitleFont, .size = 30, .color = kBlack};

}  // namespace

Laporan::Laporan() {
  AdmobHelper::setScreenName("[SCENE] Laporan");
  const Catalogue catalogue = readCatalogue(files());
  // Four classes, for example, need 310 * 4 + 14 = 1254.
  setListHeight(kPitch * static_cast<float>(catalogue.size()) + kMargins);

  for (int stage = 0; stage < std::ssize(catalogue); ++stage) {
    const ClassEntry& entry = catalogue[stage];
    // The third class, stage 2, is centred at 162 + 310 * 2 = 782.
    Node* box = addClass(entry, kPictureScale, kFirstDepth + kPitch * static_cast<float>(stage));
    const Tally tally = tallyOfClass(MyHelper::data_score, stage);
    box->add<Label>({.at = kSummary, .anchor = anchor::kLeft},
                    "Soal Dikerjakan: " + fraction(tally) + lastPlayed(entry), kSummaryText);
    box->add<Button>({.at = kDetailButton}, ButtonLook{"mainmenu/btn.png", "mainmenu/btn2.png"},
                     [this, stage] { detailClick(stage); })
        ->setTitle("Detail", kButtonText);
  }
}

void Laporan::homeClick() {
  fadeOutThen(0.25s, leaveTo(routes::settings, kFromList));
}

void Laporan::detailClick(int stage) {
  // The action runs after the fade and captures nothing, so the class is handed over through
  // MyHelper::stage.
  MyHelper::stage = stage;
  fadeOutThen(0.2s, leaveTo([] { return routes::classReport(MyHelper::stage); }));
}

}  // namespace lumora
