/*
 * Lists the finished try-outs of a class and starts or continues the running one. The constructor
 * loads the history, builds the page of cards and lays the name panel over it, closed. A running
 * try-out goes straight on to the subjects, while a new one first opens the panel, whose OK button
 * stores the name and then leaves. The leaves all go through leave(), which disables the page and
 * lets it play its exit.
 */
#include "tryout/riwayat.h"

#include "frame/backdrop.h"
#include "frame/dialog.h"
#include "frame/header.h"
#include "frame/sounds.h"
#include "platform/scene/director.h"
#include "platform/ui/text_field.h"
#include "tryout/history_page.h"
#include "tryout/leaving.h"

namespace lumora {
namespace {

constexpr const char* kBox = "bermain/bx.png";
constexpr Size kPanel{600, 296};
constexpr Color kPanelRed{183, 32, 39};
constexpr float kPanelRaisedBy = 55;

// From the panel's top left.
constexpr Vec2 kCaption{300, 35};
constexpr Vec2 kField{300, 120};
constexpr Vec2 kOk{300, 230};
// The frame is 20 larger than the field each way, which leaves a border of 10 around it.
constexpr Size kFrameSize{535, 100};
constexpr Size kFieldSize{515, 80};

// Scores of 80, 90 and 75 give a total of 245, an average of 82 and a count of 3. A record without
// scores has no average, and its line ends after the colon.
std::string cardText(const RiwayatXml& record) {
  const std::optional<float> average = record.average();
  return "Tanggal : " + record.date +
         "\nNilai Rata-rata : " + (average ? MyHelper::ToString(*average) : "") +
         "\nTotal Nilai : " + std::to_string(record.total()) +
         "\nJumlah Mata Pelajaran : " + std::to_string(record.scores.size());
}

}  // namespace

Riwayat::Riwayat() {
  add<Backdrop>({});
  auto* header = add<Header>({}, [this] { homeClick(); });
  header->addTitle(MyHelper::nama_ujian);
  if (MyHelper::prevScene == kFromLevels) header->dropIn(0.3s);
  home_ = header->home();

  page_ = add<HistoryPage>({}, tryOut_.isRunning() ? "Lanjutkan TryOut" : "Mulai TryOut", kBlack,
                           [this] { mulaiClick(); });
  showHistory();
  addNamePanel();
}

void Riwayat::showHistory() {
  if (records_.empty()) return page_->showEmptyText();
  std::vector<std::string> texts;
  for (const RiwayatXml& record : records_) texts.push_back(cardText(record));
  // The number handed back is used as an index into records_, so the texts must keep the order of
  // the records.
  page_->showCards(texts, [this](int record) { lihatClick(record); });
}

void Riwayat::addNamePanel() {
  namePanel_ = add<Dialog>({}, kBox, kPanelRaisedBy, Dialog::Shade{.opacity = 200});
  namePanel_->covers({home_, page_});
  Sprite* panel = namePanel_->panel();
  panel->sliceTo(kPanel);
  panel->setTint(kPanelRed);

  // Turns a point counted from the panel's top left into the panel's own coordinates. It reckons
  // with kPanel, so the panel must be cut to that size.
  const auto at = [](Vec2 point) { return MyHelper::ToNormal(point, kPanel); };
  panel->add<Label>({.at = at(kCaption)},
                    "Nama Pengguna :", TextStyle{.font = kTitleFont, .size = 36});
  panel->add<NineSlice>({.at = at(kField)}, kBox, kFrameSize);
  nameField_ = panel->add<TextField>({.at = at(kField), .name = "nama"}, kBox, kFieldSize,
                                     TextStyle{.font = kTitleFont, .size = 36, .color = kBlack});
  panel
      ->add<Button>({.at = at(kOk), .scale = 0.8F}, ButtonLook{"mainmenu/btn.png"},
                    [this] { okClick(); })
      ->setTitle("OK", kStartButtonText);
}

void Riwayat::mulaiClick() {
  // A running try-out already went through the name panel, so the name is not asked for again.
  if (tryOut_.isRunning()) return leave(routes::subjectChoice);
  namePanel_->open();
  nameField_->focus();
}

void Riwayat::okClick() {
  // A tap while the panel still opens or closes is dropped, so a second tap on OK cannot store the
  // name and leave twice.
  if (namePanel_->isMoving()) return;
  playTap();
  // The text field gives up the focus before the panel closes.
  runtime().director().setFocus(nullptr);
  namePanel_->close([this] {
    // The name is stored before the leave begins, as the next screens may read it.
    tryOut_.setPupilName(nameField_->text());
    leave(routes::subjectChoice);
  });
}

void Riwayat::lihatClick(int record) {
  decodeAhead(routes::certificatePictures());
  // The route carries the record's text, so it needs neither records_ nor this screen.
  leave([document = records_[record].document()] { return routes::certificate(document); });
}

void Riwayat::homeClick() {
  if (firstUseOf(home_)) leave(routes::tryOutList);
}

void Riwayat::leave(SceneFactory route) {
  beginLeave();
  page_->setEnabled(false);
  page_->leave(leaveTo(std::move(route), kFromList));
}

}  // namespace lumora
