/*
 * Shows the subjects of a try-out and leads on to a subject's test or review, to the certificate,
 * or back. On entry it builds the list first and then concludes the try-out if it is complete; the
 * record from that step decides whether the print button goes straight to the certificate or asks
 * first. The ways out share clearAway(), which stops input and shrinks the buttons before the
 * route is taken.
 */
#include "tryout/pilih_mapel.h"

#include "frame/admob_helper.h"
#include "frame/backdrop.h"
#include "frame/dialog.h"
#include "frame/header.h"
#include "frame/motions.h"
#include "frame/sounds.h"
#include "platform/audio/audio.h"
#include "practice/subject_list.h"
#include "tryout/leaving.h"

namespace lumora {
namespace {

constexpr float kListFoot = 310;
constexpr float kPrintY = 210;
constexpr float kPrintScale = 0.8F;
constexpr float kConfirmationRaisedBy = 55;

}  // namespace

ScenePtr PilihMapel::createScene(std::string title) {
  // The constructor takes its title from here, so this has to be set first.
  MyHelper::nama_ujian = std::move(title);
  return std::make_unique<PilihMapel>();
}

PilihMapel::PilihMapel() : subjects_(readClass(files(), MyHelper::stage).levels) {
  audio().stopEffects();
  AdmobHelper::setScreenName("[SCENE] Pilih Mapel Ujian");
  audio().play("sound/pilih_mata_pelajaran.mp3");

  add<Backdrop>({});
  auto* header = add<Header>({}, [this] { homeClick(); });
  home_ = header->home();
  title_ = header->addTitle(MyHelper::nama_ujian);
  if (MyHelper::prevScene == kFromLevels) header->dropIn(0.5s);
  if (MyHelper::prevScene != kFromMainMenu) appear(title_);

  list_ = add<SubjectList>(
      {}, kListFoot, subjects_, [this](int subject) { return tryOut_.score(subject); },
      [this](int subject) { buttonClick(subject); });
  print_ =
      add<Button>({.at = Vec2{width() / 2, kPrintY}},
                  ButtonLook{"ujian/b_cetak.png", "ujian/b_cetak2.png"}, [this] { cetakClick(); });
  popIn(print_, 0s, kPrintScale);
  startMusic();

  // After the list is built, which goes on showing the scores that this sets back to 0.
  concluded_ = tryOut_.concludeIfComplete(static_cast<int>(subjects_.size()));

  confirmation_ = add<ConfirmDialog>(
      {}, kConfirmationRaisedBy, Dialog::Shade{.opacity = 100}, [this] { yaClick(); },
      [this] { tidakClick(); });
  confirmation_->setTexts(
      "Perhatian", "Anda belum menyelesaikan tryout ini. Apa anda yakin ingin melihat hasilnya?");
  confirmation_->covers({list_});
}

// --- The subjects.

void PilihMapel::buttonClick(int subject) {
  audio().stopEffects();
  playTap();
  MyHelper::level = subject;
  audio().play(subjects_[subject].voice);

  clearAway();
  // A score of 0 counts as not sat and starts the test; another score opens the review.
  const bool sat = tryOut_.score(subject) != 0;
  // The fade and the wait add up to 0.75 seconds, the same time that leave() gives the buttons to
  // shrink.
  title_->run(fadeOut(0.5s), wait(0.25s),
              leaveTo(sat ? openSubjectReview(subject) : startSubjectTest(), kFromList));
}

SceneFactory PilihMapel::openSubjectReview(int subject) const {
  return routes::reviewOf(tryOut_.result(subject), "");
}

SceneFactory PilihMapel::startSubjectTest() {
  return [] { return routes::timedTest(""); };
}

// --- The certificate.

void PilihMapel::cetakClick() {
  // There is a record only if this visit concluded the try-out. Otherwise the pupil is asked
  // before a result with subjects still open is shown.
  if (!concluded_) return confirmation_->open();
  playTap();
  openCertificate(*concluded_);
}

void PilihMapel::yaClick() {
  audio().stopEffects();
  playTap();
  audio().play("sound/ujian/lihat_rapor.mp3");
  // The certificate opens only after the dialog has closed, and until then the print button must
  // not start anything else.
  print_->setEnabled(false);
  confirmation_->close([this] { buildPartialRiwayat(); });
}

void PilihMapel::tidakClick() {
  confirmation_->close();
}

void PilihMapel::buildPartialRiwayat() {
  // The record is made from the scores as they stand now, under today's date, and is not put into
  // concluded_.
  openCertificate(
      tryOut_.standing(static_cast<int>(subjects_.size()), runtime().formatDate(kExamDateFormat)));
}

void PilihMapel::openCertificate(const RiwayatXml& record) {
  decodeAhead(routes::certificatePictures());
  // The route holds the finished text, not the record, which may be a temporary of
  // buildPartialRiwayat() and gone by the time the route is taken.
  leave([document = record.document()] { return routes::certificate(document); });
}

// --- Leaving.

void PilihMapel::homeClick() {
  if (!firstUseOf(home_)) return;
  playTap();
  leave(routes::tryOutStart);
}

void PilihMapel::onBack() {
  // The back key answers an open question with no before it leaves the screen.
  if (confirmation_->isShown()) {
    tidakClick();
  } else {
    homeClick();
  }
}

void PilihMapel::clearAway() {
  beginLeave();
  // The dialog gives up the list before it closes, so that closing has no covered list to deal
  // with, and the list is disabled after that.
  confirmation_->covers({});
  confirmation_->close();
  list_->setEnabled(false);
  print_->setEnabled(false);
  shrinkAway(list_->buttons());
  print_->run(shrink());
}

void PilihMapel::leave(SceneFactory route) {
  clearAway();
  list_->run(wait(0.75s), leaveTo(std::move(route), kFromList));
}

}  // namespace lumora
