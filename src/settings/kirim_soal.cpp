/*
 * Builds a form from a table of rows and posts the typed texts as one form-encoded body. The order
 * of that table holds the parts together: addForm stores one text field for each row, and
 * kirimClick pairs fields and rows by index. The reply is only logged, so the form stays as it is
 * after sending. On the way out the header carries the action that changes the screen, while the
 * parts of the form merely fade.
 */
#include "settings/kirim_soal.h"

#include <array>

#include "frame/addresses.h"
#include "frame/backdrop.h"
#include "frame/header.h"
#include "frame/look.h"
#include "frame/motions.h"
#include "frame/routes.h"
#include "frame/sounds.h"
#include "platform/core/log.h"
#include "platform/net/http_client.h"
#include "platform/net/url.h"
#include "platform/ui/text_field.h"

namespace lumora {
namespace {

/// Depths are below the top of the screen.
struct Row {
  // Used twice: as the name of the text field and as the key of its value in the posted body.
  const char* field;
  // Null for a box that shares the caption above it; captionDepth is then not read.
  const char* caption;
  float captionDepth;
  float boxDepth;
  float boxHeight;
};

constexpr std::array<Row, 7> kRows{{
    {"username", "Username FB / Twitter", 160, 210, 55},
    {"mapel", "Mata Pelajaran", 260, 310, 55},
    {"kelas", "Kelas", 370, 420, 55},
    {"pertanyaan", "Pertanyaan", 480, 575, 150},
    {"jwb_benar", "Jawaban Benar", 675, 740, 90},
    {"jwb1", "Jawaban Lainnya", 812, 880, 90},
    {"jwb2", nullptr, 0, 985, 90},
}};

constexpr float kBoxWidth = 420;
constexpr float kFieldWidth = 360;
constexpr float kFieldInset = 20;
constexpr float kOneLineBox = 55;
constexpr float kWrapWidth = 340;
constexpr float kSendButtonY = 165;
constexpr float kHeaderRise = 109;
constexpr Seconds kBoxFade = 0.65s;

constexpr TextStyle kCaption{.font = kTitleFont, .size = 36};
constexpr TextStyle kTyping{.font = kTitleFont, .size = 30, .color = kBlack};
constexpr TextStyle kSendText{.font = kTitleFont, .size = 48, .outline = {{9, 91, 97}, 6}};

}  // namespace

KirimSoal::KirimSoal() {
  add<Backdrop>({}, kSchoolRed);
  header_ = add<Header>({}, [this] { homeClick(); });
  appear(header_->addTitle("Kirim Soal", {kWood, 6}));
  header_->dropIn();
  addForm();
  startMusic();
}

void KirimSoal::addForm() {
  form_ = add<Node>({});
  const auto at = [this](float depth) { return MyHelper::ToNormal(width() / 2, depth, size()); };

  for (const Row& row : kRows) {
    if (row.caption != nullptr) {
      appear(form_->add<Label>({.at = at(row.captionDepth)}, row.caption, kCaption));
    }
    auto* box = form_->add<NineSlice>({.at = at(row.boxDepth)}, "kirimsoal/teksbox.png",
                                      Size{kBoxWidth, row.boxHeight});
    box->fadeChildrenToo();
    appear(box, kBoxFade);

    TextStyle style = kTyping;
    // Boxes higher than 55 wrap their text, which here means those of 90 and 150; the others stay
    // on one line.
    if (row.boxHeight > kOneLineBox) style.wrapWidth = kWrapWidth;
    // The field is 20 lower than its box, so a box of 150 holds a field of 130. This must run for
    // every row, captioned or not, or the indexes in kirimClick would no longer match.
    fields_.push_back(box->add<TextField>({.at = box->size().centre(), .name = row.field},
                                          "kirimsoal/putih.png",
                                          Size{kFieldWidth, row.boxHeight - kFieldInset}, style));
  }

  auto* send = form_->add<Button>({.at = Vec2{width() / 2, kSendButtonY}},
                                  ButtonLook{"mainmenu/button.png", "mainmenu/button2.png"},
                                  [this] { kirimClick(); });
  send->setTitle("Kirim", kSendText);
  send->fadeChildrenToo();
  appear(send, kBoxFade);
}

void KirimSoal::kirimClick() {
  playTap();
  FormFields form;
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    form.emplace_back(kRows[row].field, MyHelper::ToStringChar(fields_[row]->text().c_str()));
  }
  const std::string body = formEncode(form);

  debugLog("data: %s", body.c_str());
  for (const auto& [name, text] : form) {
    debugLog("%s", name.c_str());
    debugLog("%s: %s", name.c_str(), text.c_str());
  }
  runtime().http().send(owner(),
                        {.url = addresses().submissions + "pelvaro/submit.php", .body = body},
                        onHttpRequestCompleted);
}

// Static, so it has no access to the form and can touch none of its fields.
void KirimSoal::onHttpRequestCompleted(const HttpResponse& response) {
  if (!response.ok()) debugLog("The question was not taken: %s", response.error.c_str());
}

void KirimSoal::homeClick() {
  playTap();
  // Ignores a tap while the header is still dropping in or already leaving, so that the leaving
  // actions are not started twice.
  if (header_->isAnimating()) return;

  beginLeave();
  // The header waits out the 0.5 s fade of the form, rises for 0.25 s until it is above the top
  // edge, and changes the screen after 0.75 s in all.
  header_->run(wait(0.5s), moveTo(0.25s, {0, height() + kHeaderRise}),
               leaveTo(routes::mainMenu, kFromPackets));
  for (const auto& part : form_->children()) part->run(fadeOut(0.5s));
}

}  // namespace lumora
