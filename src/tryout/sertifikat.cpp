/*
 * Shows one try-out's certificate and shares it as a picture. The constructor reads the record,
 * hangs the sheet and writes the texts onto it at fixed places. Sharing poses the screen, captures
 * it to a file and, in the callback, hands the file on and undoes the pose. Because texts and
 * buttons are children of the sheet, they appear and fade along with it.
 */
#include "tryout/sertifikat.h"

#include "frame/admob_helper.h"
#include "frame/backdrop.h"
#include "frame/catalogue.h"
#include "frame/look.h"
#include "frame/motions.h"
#include "frame/sounds.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/ui/button.h"
#include "practice/screenshot.h"
#include "tryout/leaving.h"
#include "tryout/report.h"
#include "tryout/try_out.h"

namespace lumora {
namespace {

constexpr float kShareDrop = 37;

/// A place to write in, from the sheet's top left. A wider text is scaled down.
struct Blank {
  // Measured downwards from the top; write() converts it to the sheet's coordinates.
  Vec2 at;
  Vec2 anchor;
  float width;
  TextStyle style;
};

constexpr TextStyle kTableText{.font = kBoldFont, .size = 24, .color = kBlack};
constexpr Blank kName{
    {384, 535}, anchor::kCentre, 600, {.font = kBoldFont, .size = 48, .color = kBlack}};
constexpr Blank kSubject{{135, 656}, anchor::kLeft, 275, kTableText};
constexpr Blank kScore{{420, 656}, anchor::kLeft, 70, kTableText};
constexpr Blank kAverage{{420, 761}, anchor::kLeft, 70, kTableText};
constexpr Blank kSeal{{600, 706}, anchor::kCentre, 120, {.font = kBoldFont, .size = 55}};
constexpr Blank kDate{
    {535, 897}, anchor::kLeft, 160, {.font = kTextFont, .size = 14, .color = kBlack}};
constexpr float kRowStep = 36;
constexpr std::size_t kMostRows = 6;
constexpr Vec2 kStamp{420, 825};
constexpr Vec2 kClose{65, 54};

void write(Node& sheet, const Blank& blank, std::string text, std::size_t row = 0) {
  // Each row lies 36 further down: row 0 of the table is at 656 and row 2 at 728.
  const Vec2 at = blank.at + Vec2{0, kRowStep * static_cast<float>(row)};
  sheet
      .add<Label>({.at = MyHelper::ToNormal(at, sheet.size()), .anchor = blank.anchor},
                  std::move(text), blank.style)
      ->shrinkToWidth(blank.width);
}

void makeDirectory(const std::filesystem::path& directory) {
  // With an error code these calls report a failure instead of throwing. It is only logged here,
  // and the capture is tried all the same.
  std::error_code error;
  if (std::filesystem::is_directory(directory, error)) return debugLog("directory exist");
  // Creates the last level only, so the directory above must already exist.
  const bool created = std::filesystem::create_directory(directory, error);
  debugLog("success create directory: %s", created ? "YES" : "NO");
}

constexpr const char* kSheet = "ujian/sertifikat.png";

// The looks are functions so that pictures() and the constructor name the same images; a picture
// changed here is then also decoded ahead.
ButtonLook closeLook() {
  return {"ujian/b_exit.png", "ujian/b_exit2.png"};
}

ButtonLook shareLook() {
  return {"ujian/b_share.png", "ujian/b_share2.png"};
}

}  // namespace

std::vector<std::string> Sertifikat::pictures() {
  std::vector<std::string> pictures{kSheet};
  for (const ButtonLook& look : {closeLook(), shareLook()}) {
    std::ranges::copy(look.pictures(), std::back_inserter(pictures));
  }
  return pictures;
}

Sertifikat::Sertifikat(const std::string& xml) {
  // If the record cannot be read, the sheet still opens, with the pupil's name but without date,
  // rows, average or stamp.
  const std::optional<Report> report = Report::read(xml, readClass(files(), MyHelper::stage));
  AdmobHelper::setScreenName("[SCENE] Sertifikat");

  backdrop_ = add<Backdrop>({});
  addShade(*this);
  sheet_ = add<Sprite>({.at = Vec2{width() / 2, height()}, .anchor = anchor::kTop}, kSheet);
  // Needed for the fades at the start and the end, which run on the sheet alone.
  sheet_->fadeChildrenToo();
  appear(sheet_);

  sheet_->add<Button>({.at = MyHelper::ToNormal(kClose, sheet_->size()), .scale = 0.6F},
                      closeLook(), [this] { closeClick(); });
  // The name comes from the settings, since a record does not hold one. An older record is
  // therefore shown under the name that is stored now.
  write(*sheet_, kName, TryOut(settings(), MyHelper::stage).pupilName());
  if (report) fillIn(*report);
  // The negative height puts the button below the sheet's lower edge, though it remains the
  // sheet's child.
  share_ = sheet_->add<Button>({.at = Vec2{sheet_->width() / 2, -kShareDrop}, .scale = 0.7F},
                               shareLook(), [this] { ShareClick(); });
}

void Sertifikat::fillIn(const Report& report) {
  debugLog("success");
  debugLog("tanggal: %s", report.record.date.c_str());
  write(*sheet_, kDate, report.record.date);
  // Rows beyond the sixth are left out, yet their scores still count in the average.
  for (std::size_t row = 0; row < std::min(report.rows.size(), kMostRows); ++row) {
    write(*sheet_, kSubject, report.rows[row].subject, row);
    write(*sheet_, kScore, MyHelper::ToString(report.rows[row].score), row);
  }

  const std::optional<float> average = report.record.average();
  // Without scores there is no average, and so neither seal nor stamp.
  if (!average) return;
  debugLog("rata2: %f", *average);
  write(*sheet_, kAverage, MyHelper::ToString(*average));
  write(*sheet_, kSeal, MyHelper::ToString(*average));
  sheet_->add<Sprite>(
      {.at = MyHelper::ToNormal(kStamp, sheet_->size()), .anchor = anchor::kLeft, .scale = 0.5F},
      stampFor(*average));
}

void Sertifikat::ShareClick() {
  playTap();
  debugLog("Share Sertifikat");
  // A tap during the fade-in must not share a half-transparent certificate.
  sheet_->stopActions();
  sheet_->setOpacity(kOpaque);
  // The pose must be taken before the capture is asked for, and it lasts until afterCaptured().
  poseForPicture(true);
  audio().play("sound/camera.mp3");

  const std::filesystem::path directory = files().writablePath() / kCertificateFolder;
  makeDirectory(directory);
  const std::string path = directory / certificateFileName(MyHelper::title_piagam_ujian);
  // The callback keeps its own copy of the path, because the local one is gone when it runs later.
  runtime().captureScreen(owner(), path,
                          [this, path](bool succeeded) { afterCaptured(succeeded, path); });
}

void Sertifikat::afterCaptured(bool succeeded, const std::string& path) {
  debugLog("After Capture");
  // Called after a failed capture as well, with the text to show in that case.
  screenshot::share(succeeded, path, "Sertifikat " + MyHelper::title_piagam_ujian + " milikku.",
                    "Sertifikat gagal disimpan!");
  // Undone whether or not the capture succeeded, or else the share button would stay hidden.
  poseForPicture(false);
}

void Sertifikat::poseForPicture(bool posing) {
  backdrop_->setTint(posing ? kBlack : kWhite);
  backdrop_->pattern()->setVisible(!posing);
  share_->setVisible(!posing);
}

void Sertifikat::closeClick() {
  // The sheet itself stands as the control here, so the close button and the back key use up the
  // same first time.
  if (!firstUseOf(sheet_)) return;
  playTap();
  beginLeave();
  // The leave is queued behind the fade, so the next screen comes after the half second is over.
  sheet_->run(fadeOut(0.5s), leaveRecord());
}

}  // namespace lumora
