#include "packets/riwayat2.h"
#include "packets/soal2.h"
#include "play/packets/packets_test.h"
#include "practice/bermain.h"
#include "practice/stage.h"
#include "tryout/bermain2.h"
#include "tryout/hasil.h"
#include "tryout/pembahasan.h"

namespace lumora::test {
namespace {

class PlayingAPacket : public PacketsTest {
 protected:
  static constexpr const char* kPractice = "paketsoal/b_paket-reguler.png";
  static constexpr const char* kTryOut = "paketsoal/b_paket-tryout.png";

  template <class T>
  void choose(const char* mode) {
    tapAndWait("Paket 0");
    goBy<T>(mode);
  }

  /// From the history and back to it.
  void sitTryOut(const std::vector<const char*>& answers) {
    goBy<Bermain2>("Mulai TryOut");
    tapAndWait("mainmenu/btn_mulai.png", 1.1s);
    for (const char* answer : answers) tapAndWait(answer, 2.1s);
    arriveAt<Hasil>();
    goBy<PaketSoal>(kClose);
    choose<Riwayat2>(kTryOut);
  }
};

TEST_F(PlayingAPacket, ItsProgressOutlastsDeletingAndInstallingAgain) {
  preinstall(1);
  open(routes::classHub);
  goBy<PaketSoal>("paketsoal/b_paket1.png");
  choose<Soal2>(kPractice);
  EXPECT_FALSE(pupil.sees("2"));
  goBy<Bermain>("1");
  tapAndWait("Benar", 4s);
  goBy<Soal2>("home");
  EXPECT_TRUE(pupil.canTap("2"));
  goBy<PaketSoal>("home");

  tapAndWait(kDelete);
  pupil.tap("Paket 0");
  tapAndWait(kDelete);
  preinstall(1);
  goBy<Stage>("paketsoal/b_reguler1.png");
  goBy<PaketSoal>("paketsoal/b_paket1.png");
  EXPECT_TRUE(pupil.sees("Dikerjakan: 1/3"));
}

TEST_F(PlayingAPacket, EachTryOutGetsACardWithItsTrueCountAndItsOwnReview) {
  atEveryShape([&] {
    SetUp();
    preinstall(1);
    open(routes::packetList);
    choose<Soal2>(kPractice);
    pupil.picture("packets/grid");
    goBy<PaketSoal>("home");
    choose<Riwayat2>(kTryOut);
    EXPECT_TRUE(pupil.sees("Anda belum pernah mengikuti\nTry Out apapun"));
    pupil.picture("packets/history-empty");

    sitTryOut({"Benar", "Salah 1", "Benar"});
    sitTryOut({"Salah 2", "Salah 2", "Salah 2"});
    pupil.picture("packets/history");
    const Node& older =
        pupil.find("Tanggal : 03 January 2020\nNilai : 66\nTotal Soal : 3\nJumlah Benar : 2");
    pupil.tapAt({pupil.screen().width() / 2 + 265, Pupil::centreOf(older).y});
    arriveAt<Pembahasan>();
    EXPECT_THAT(pupil.texts(), testing::Contains(testing::HasSubstr("Salah 1")));
    pupil.back();
    arriveAt<Riwayat2>();

    // Of two taps in quick succession the last holds.
    pupil.tap("Mulai TryOut");
    goBy<PaketSoal>("home");
  });
}

TEST_F(PlayingAPacket, OneWithoutQuestionsLeadsBackWithANotice) {
  preinstall(1);
  device.install(SampleStore::packet(0), toPropertyList(VariantMap{{"nama_mapel", "Paket 0"}}));
  open(routes::packetList);
  for (const char* mode : {kPractice, kTryOut}) {
    tapAndWait("Paket 0");
    tapAndWait(mode, 2.5s);
    EXPECT_EQ(pupil.message(), "Perhatian: Data soal tidak dapat dibaca.");
    EXPECT_TRUE(pupil.isOn<PaketSoal>());
    pupil.back();
    pupil.wait(0.6s);
  }
}

}  // namespace
}  // namespace lumora::test
