#include "packets/riwayat2.h"

#include "frame/backdrop.h"
#include "frame/header.h"
#include "frame/keys.h"
#include "frame/routes.h"
#include "packets/packet_look.h"
#include "packets/packet_registry.h"
#include "platform/storage/settings_store.h"
#include "tryout/history_page.h"

namespace lumora {
namespace {

std::string cardText(const PacketAttempt& attempt) {
  return "Tanggal : " + attempt.date + "\nNilai : " + MyHelper::ToString(attempt.score) +
         "\nTotal Soal : " + MyHelper::ToString(attempt.questionCount) +
         "\nJumlah Benar : " + MyHelper::ToString(attempt.rightCount);
}

}  // namespace

Riwayat2::Riwayat2(std::string packet) : plist_soal_(std::move(packet)) {
  const std::string subject = readPacket(files(), plist_soal_).subject;

  add<Backdrop>({}, kSchoolRed);
  add<Header>({}, [this] {
    homeClick();
  })->addTitle(subject.substr(0, kLongestPacketText), kPacketTitleOutline);
  page_ = add<HistoryPage>({}, "Mulai TryOut", kWhite, [this] { mulaiClick(); });
  showAttempts();
}

void Riwayat2::showAttempts() {
  auto attempts = HasilXml::readAttempts(settings().getString(keys::ExamHistoryKey(plist_soal_)));
  if (!attempts) return page_->showEmptyText();

  attempts_ = std::move(*attempts);
  std::vector<std::string> texts;
  for (const PacketAttempt& attempt : attempts_) texts.push_back(cardText(attempt));
  page_->showCards(texts, [this](int record) { lihatClick(record); });
}

void Riwayat2::homeClick() {
  leave(routes::packetList);
}

void Riwayat2::mulaiClick() {
  leave([packet = plist_soal_] { return routes::timedTest(packet); });
}

void Riwayat2::lihatClick(int record) {
  leave(routes::reviewOf(attempts_[record].review, plist_soal_));
}

void Riwayat2::leave(SceneFactory route) {
  beginLeave();
  page_->leave(leaveTo(std::move(route), kFromList));
}

}  // namespace lumora
