/*
 * Plays installed packets through the screens, from the packet list to practice or a try-out, its
 * result, the history and the review. The fixture's helpers each end on a known screen, so calls
 * can be chained: an install ends at the packet list, and a sat try-out ends at the history where
 * the next one starts. The picture tests compare the texture that a node holds with the size at
 * which it is drawn, which is how they see what a picture costs.
 */
#include "packets/riwayat2.h"
#include "packets/soal2.h"
#include "platform/gfx/image.h"
#include "platform/gfx/texture.h"
#include "platform/scene/outside_picture.h"
#include "platform/scene/view.h"
#include "play/packets/packets_test.h"
#include "practice/bermain.h"
#include "practice/stage.h"
#include "support/jpeg_file.h"
#include "tryout/bermain2.h"
#include "tryout/hasil.h"
#include "tryout/pembahasan.h"

namespace lumora::test {
namespace {

class PlayingAPacket : public PacketsTest {
 protected:
  static constexpr const char* kPractice = "paketsoal/b_paket-reguler.png";
  static constexpr const char* kTryOut = "paketsoal/b_paket-tryout.png";

  /// Installs "Paket 0" as a pupil does, and ends at the packet list.
  void installFromTheStore() {
    open(routes::packetStore);
    tapAndWait("Paket 0");
    pupil.tap("Pasang");
    settle();
    // The popup has to be gone before the store's home button can be tapped, hence the step back
    // and the wait.
    pupil.back();
    pupil.wait(0.6s);
    goBy<PaketSoal>("home");
  }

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
    // Going through the list opens the history anew with the result just gained, and leaves the
    // pupil where another call can begin.
    choose<Riwayat2>(kTryOut);
  }
};

TEST_F(PlayingAPacket, ItsProgressOutlastsDeletingAndInstallingAgain) {
  preinstall(1);
  open(routes::classHub);
  goBy<PaketSoal>("paketsoal/b_paket1.png");
  choose<Soal2>(kPractice);
  // The second question opens once the first has been answered rightly, so its number is looked
  // for before and after.
  EXPECT_FALSE(pupil.sees("2"));
  goBy<Bermain>("1");
  tapAndWait("Benar", 4s);
  goBy<Soal2>("home");
  EXPECT_TRUE(pupil.canTap("2"));
  goBy<PaketSoal>("home");

  tapAndWait(kDelete);
  pupil.tap("Paket 0");
  tapAndWait(kDelete);
  // Installs the same packet again after its files and its place in the list are gone.
  preinstall(1);
  goBy<Stage>("paketsoal/b_reguler1.png");
  goBy<PaketSoal>("paketsoal/b_paket1.png");
  // One of three questions was solved before the deletion, so the count can only come from
  // progress that is kept apart from the installed packet.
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

    // Two right answers of three give 200 / 3, shown as 66 without its fraction; the card looked
    // for below has that score and the count of 2.
    sitTryOut({"Benar", "Salah 1", "Benar"});
    sitTryOut({"Salah 2", "Salah 2", "Salah 2"});
    pupil.picture("packets/history");
    const Node& older =
        pupil.find("Tanggal : 03 January 2020\nNilai : 66\nTotal Soal : 3\nJumlah Benar : 2");
    // The review is opened by position, 265 points right of the middle and at the older card's
    // height, so that it is not the newer card's.
    pupil.tapAt({pupil.screen().width() / 2 + 265, Pupil::centreOf(older).y});
    arriveAt<Pembahasan>();
    // Only the first try-out was answered with this text; the second was answered with "Salah 2"
    // throughout.
    EXPECT_THAT(pupil.texts(), testing::Contains(testing::HasSubstr("Salah 1")));
    pupil.back();
    arriveAt<Riwayat2>();

    // Of two taps in quick succession the last holds.
    pupil.tap("Mulai TryOut");
    goBy<PaketSoal>("home");
  });
}

/// Every picture that is drawn keeps the pixels that it covers in the window, however many its file
/// has, and none keeps more. A test for each shape, as each takes a while.
class PacketPictures : public PlayingAPacket {
 protected:
  // Follows one packet's icon, question picture and answer picture through the list, practice, a
  // try-out and its review, and measures them at each stop. The file is the same for all three, so
  // differences in what is kept come from the places that show it.
  void expectEachToCostWhatItCoversAt(const Shape& shape) {
    const std::string question = "paket/0/gambar/soal.png";
    const std::string answer = "paket/0/gambar/jawaban.png";
    // Twice as wide as the widest place shows it at the most pixels to the point, the card's 600
    // points at 1.6 pixels each, and so every place keeps far fewer pixels than the file has.
    Image huge(2048, 2048);
    std::ranges::fill(huge.pixels, Pixel{200, 60, 40, 255});
    const std::string picture = encodePng(huge);
    const VariantList questions{
        VariantMap{{"pertanyaan", "Soal nomor 1"},
                   {"image", question},
                   {"jawaban_benar", VariantMap{{"teks", "Benar"}, {"image", answer}}},
                   {"jawaban", VariantList{VariantMap{{"teks", "Salah 1"}}}}}};
    const auto expectDrawnSize = [&](const std::string& path, std::size_t count) {
      device.draw();
      pupil.wait(0.1s);
      // Pixels to the point: a frame 1920 pixels high that shows 1200 points gives 1.6, and a node
      // 100 points wide then covers 160 pixels.
      const float pixels = device.shape.frame.height / runtime().view().visibleSize().height;
      const auto shown = pupil.findAll(path);
      ASSERT_EQ(shown.size(), count) << path;
      for (const Node* node : shown) {
        const Size drawn = node->bounds().size * pixels;
        const Size kept = dynamic_cast<const Sprite&>(*node).texture()->size();
        // A texture has whole pixels, so a place 135.4 pixels wide may keep 136 but not 137.
        EXPECT_LE(kept.width, std::ceil(drawn.width)) << path;
        EXPECT_LE(kept.height, std::ceil(drawn.height)) << path;
      }
      const Size first = shown.front()->bounds().size * pixels;
      // The upper bounds above would also pass for a texture of a single pixel. This one asks that
      // the first picture is as wide as its place, within a pixel, and so is sharp.
      EXPECT_NEAR(dynamic_cast<const Sprite&>(*shown.front()).texture()->width(), first.width, 1)
          << path;
    };

    // The fixture has already launched in the device's first shape. Another shape needs an empty
    // device and a launch of its own, or the screens would keep the layout of the first.
    if (shape.frame != device.shape.frame) {
      device.wipe();
      device.shape = shape;
      SetUp();
    }
    store.publish(0, "1", {question, answer}, questions);
    for (const std::string& file : {SampleStore::icon(0), question, answer}) {
      store.put(file, picture);
    }
    installFromTheStore();
    expectDrawnSize(SampleStore::icon(0), 1);
    pupil.picture("packets/pictures-list");

    choose<Soal2>(kPractice);
    goBy<Bermain>("1");
    expectDrawnSize(question, 1);
    expectDrawnSize(answer, 1);
    pupil.picture("packets/pictures-question");
    goBy<Soal2>("home");
    goBy<PaketSoal>("home");

    choose<Riwayat2>(kTryOut);
    goBy<Bermain2>("Mulai TryOut");
    tapAndWait("mainmenu/btn_mulai.png", 1.1s);
    expectDrawnSize(question, 1);
    expectDrawnSize(answer, 1);
    // The packet has one question, so this answer ends the try-out and leads to the result.
    tapAndWait("Salah 1", 2.1s);
    arriveAt<Hasil>();
    goBy<Pembahasan>("ujian/b_detail.png");
    expectDrawnSize(question, 1);
    expectDrawnSize(answer, 1);
    pupil.picture("packets/pictures-review");
  }
};

TEST_F(PacketPictures, ItsPicturesCostWhatTheyCoverInTheWindowWhereverTheyAreShown) {
  expectEachToCostWhatItCoversAt(kDesignShape);
}

TEST_F(PacketPictures, ItsPicturesCostWhatTheyCoverAtMorePixelsToThePoint) {
  expectEachToCostWhatItCoversAt(kWideShape);
}

TEST_F(PlayingAPacket, AProgressiveJpegTooLargeToHoldWhileDecodedIsStoodIn) {
  // A progressive JPEG is decoded with all its coefficients at hand: 22 MB at 2800 x 2800, past
  // what one picture may take, however small it is shown. A small one is shown as any other.
  const auto progressive = [](int side) {
    // Each row is one grey, three bytes to a pixel, so the two files differ in their side alone.
    return jpegFile(side, side, JpegInks::colour, true,
                    [&](int, unsigned char* row) { std::fill_n(row, side * 3, 120); });
  };
  const std::string large = "paket/0/gambar/besar.jpg";
  const std::string small = "paket/0/gambar/kecil.jpg";
  store.publish(0, "1", {large, small},
                {VariantMap{{"pertanyaan", "Soal nomor 1"},
                            {"image", large},
                            {"jawaban_benar", VariantMap{{"teks", "Benar"}, {"image", small}}},
                            {"jawaban", VariantList{VariantMap{{"teks", "Salah 1"}}}}}});
  store.put(large, progressive(2800));
  store.put(small, progressive(300));
  installFromTheStore();

  choose<Soal2>(kPractice);
  goBy<Bermain>("1");
  // Waiting for the small picture first shows that pictures of this question do arrive, so the
  // absence of the large one below is not mere lateness.
  pupil.waitUntil(
      [&] { return dynamic_cast<const OutsidePicture&>(pupil.find(small)).hasPixels(); },
      "the small picture");
  EXPECT_FALSE(pupil.sees(large));
  EXPECT_TRUE(pupil.sees("temp.png"));
}

TEST_F(PlayingAPacket, ALongReviewKeepsNoPixelsForPicturesFarOutOfView) {
  constexpr int kQuestions = 8;
  Image huge(2048, 2048);
  std::ranges::fill(huge.pixels, Pixel{40, 60, 200, 255});
  const std::string picture = encodePng(huge);
  std::vector<std::string> files;
  VariantList questions;
  for (int number = 0; number < kQuestions; ++number) {
    files.push_back("paket/0/gambar/soal" + std::to_string(number) + ".png");
    questions.push_back(VariantMap{{"pertanyaan", "Soal nomor " + std::to_string(number + 1)},
                                   {"image", files.back()},
                                   {"jawaban_benar", VariantMap{{"teks", "Benar"}}},
                                   {"jawaban", VariantList{VariantMap{{"teks", "Salah"}}}}});
  }
  store.publish(0, "1", files, questions);
  for (const std::string& file : files) store.put(file, picture);
  installFromTheStore();

  choose<Riwayat2>(kTryOut);
  goBy<Bermain2>("Mulai TryOut");
  tapAndWait("mainmenu/btn_mulai.png", 1.1s);
  for (int number = 0; number < kQuestions; ++number) tapAndWait("Salah", 2.1s);
  arriveAt<Hasil>();
  goBy<Pembahasan>("ujian/b_detail.png");
  const auto keptPixels = [&](const std::string& file) {
    const Size kept = dynamic_cast<const Sprite&>(pupil.find(file)).texture()->size();
    // A count of 1 is that of a picture whose pixels were let go: it keeps a texture of one pixel
    // in their stead.
    return kept.width * kept.height;
  };
  const auto height = [&](const std::string& file) {
    const Node& node = pupil.find(file);
    return node.toScreen()(node.box()).origin.y;
  };
  device.draw();
  pupil.wait(0.1s);
  // The try-out shuffles its questions, and the review shows them in that order.
  std::ranges::sort(files, std::greater(), height);
  EXPECT_GT(keptPixels(files.front()), 1);

  // To the end of the review, drawing as a window does.
  for (int swipe = 0; swipe < 40 && height(files.back()) < 0; ++swipe) {
    pupil.drag({400, 300}, {400, 1000}, 0.3s, 0.1s);
    device.draw();
  }
  // The swipes come to rest before the last draw, so that what is kept is judged by where the
  // pictures finally lie.
  pupil.wait(1.5s);
  device.draw();
  pupil.wait(0.1s);
  EXPECT_EQ(keptPixels(files.front()), 1);
  EXPECT_GT(keptPixels(files.back()), 1);
}

TEST_F(PlayingAPacket, OneWithoutQuestionsLeadsBackWithANotice) {
  preinstall(1);
  // Writes over the installed data with a property list that has the packet's name but no
  // questions.
  device.install(SampleStore::packet(0), toPropertyList(VariantMap{{"nama_mapel", "Paket 0"}}));
  open(routes::packetList);
  for (const char* mode : {kPractice, kTryOut}) {
    tapAndWait("Paket 0");
    tapAndWait(mode, 2.5s);
    EXPECT_EQ(pupil.message(), "Perhatian: Data soal tidak dapat dibaca.");
    EXPECT_TRUE(pupil.isOn<PaketSoal>());
    // The notice has to be closed before the row can be tapped again for the other mode.
    pupil.back();
    pupil.wait(0.6s);
  }
}

}  // namespace
}  // namespace lumora::test
