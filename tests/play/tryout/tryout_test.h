/*
 * Gives the try-out tests an app launched on sample data, and the steps they share. A test usually
 * calls openTest, startTest and answer in that order; the waits built into these let the
 * animations finish before the next input.
 */
#pragma once

#include "frame/routes.h"
#include "play/app_test.h"
#include "tryout/bermain2.h"
#include "tryout/hasil.h"
#include "tryout/pembahasan.h"
#include "tryout/pilih_mapel.h"
#include "tryout/riwayat.h"
#include "tryout/sertifikat.h"
#include "tryout/ujian.h"

namespace lumora::test {

/// The app with one try-out, whose subjects have 3, 2 and 1 questions.
class TryOuts : public AppTest {
 protected:
  static constexpr const char* kHome = "home";
  static constexpr const char* kStart = "mainmenu/btn_mulai.png";
  static constexpr const char* kTools = "bermain/b_help.png";
  static constexpr const char* kCloseResult = "hint/b_exit.png";
  static constexpr const char* kDetail = "ujian/b_detail.png";
  static constexpr const char* kPrint = "ujian/b_cetak.png";
  static constexpr const char* kView = "ujian/b_lihat.png";
  static constexpr const char* kShare = "ujian/b_share.png";
  static constexpr const char* kPassed = "hasil/lulus.png";
  static constexpr const char* kFailed = "hasil/tdk_lulus.png";

  void SetUp() override {
    installSampleData(device, {{3, 2, 1}});
    launch();
  }

  void chooseTryOut() {
    pupil.open(routes::tryOutList);
    goBy<Riwayat>("stage/paket1.png");
  }

  void openTest(const std::string& packet = {}) {
    // An empty packet opens a subject of the class itself; otherwise the name picks an installed
    // packet.
    pupil.open([packet] { return routes::timedTest(packet); });
  }

  void startTest() { tapAndWait(kStart, 1.1s); }
  void answer(std::string_view text) { tapAndWait(text, 2.1s); }

  /// In long frames, which the clock must not mind.
  void waitUntilClockShows(const std::string& time) {
    // 0.37 s is long enough to pass an hour quickly and shorter than a second, so the awaited time
    // cannot be jumped over. The usual frame time must come back, as later waits are measured in
    // it.
    const Seconds usual = std::exchange(pupil.frameTime, 0.37s);
    pupil.waitUntil([&] { return pupil.sees(time); }, time, 1h);
    pupil.frameTime = usual;
  }

  std::size_t count(std::string_view name) const { return pupil.findAll(name).size(); }
};

}  // namespace lumora::test
