#include <mutex>
#include <span>
#include <thread>

#include "platform/core/task_pool.h"
#include "platform/scene/outside_picture.h"
#include "play/platform/empty_scene_test.h"
#include "support/jpeg_file.h"

namespace lumora::test {
namespace {

/// The bytes of a picture as a slow disk or network hands them out: those before `stallAt` at
/// once, and the rest only once no picture on a screen holds them any more. It counts what is
/// asked of it, so that a test sees whether the decoder went on reading after that.
class StallingBytes : public PictureBytes, public std::enable_shared_from_this<StallingBytes> {
 public:
  StallingBytes(std::string bytes, std::size_t stallAt)
      : bytes_(std::move(bytes)), stallAt_(stallAt) {}

  std::unique_ptr<ByteSource> open() const override {
    const std::scoped_lock lock(mutex_);
    ++opened_;
    return std::make_unique<Source>(*this);
  }
  void refuse() const override {}
  bool refused() const override { return false; }

  int opened() const {
    const std::scoped_lock lock(mutex_);
    return opened_;
  }
  bool stalled() const {
    const std::scoped_lock lock(mutex_);
    return stalled_;
  }
  bool letGo() const {
    const std::scoped_lock lock(mutex_);
    return letGo_;
  }
  /// The reads that began once the bytes were let go.
  int readsAfterward() const {
    const std::scoped_lock lock(mutex_);
    return readsAfterward_;
  }

 private:
  class Source : public ByteSource {
   public:
    explicit Source(const StallingBytes& bytes) : bytes_(bytes) {}
    std::size_t read(char* into, std::size_t size) override {
      const std::size_t count = bytes_.handOut(at_, size);
      std::copy_n(bytes_.bytes_.data() + at_, count, into);
      at_ += count;
      return count;
    }

   private:
    const StallingBytes& bytes_;
    std::size_t at_ = 0;
  };

  /// How many of `size` bytes from `at` come, once they may.
  std::size_t handOut(std::size_t at, std::size_t size) const {
    std::unique_lock lock(mutex_);
    if (letGo_) ++readsAfterward_;
    if (at + size > stallAt_ && !letGo_) {
      stalled_ = true;
      // The test, the screen's picture and the decoding each hold a share of these bytes, and the
      // picture lets its share go as it goes. Bounded, so that a picture that never goes fails the
      // test rather than holding it up.
      for (int tick = 0; tick < 20'000 && weak_from_this().use_count() > 2; ++tick) {
        lock.unlock();
        std::this_thread::sleep_for(1ms);
        lock.lock();
      }
      letGo_ = true;
    }
    return std::min(size, bytes_.size() - at);
  }

  std::string bytes_;
  std::size_t stallAt_;
  mutable std::mutex mutex_;
  mutable int opened_ = 0;
  mutable bool stalled_ = false;
  mutable bool letGo_ = false;
  mutable int readsAfterward_ = 0;
};

/// Pictures from outside on an empty screen, decoded as the frames come, whatever the decoders do.
class OutsidePictures : public EmptySceneTest {
 protected:
  void SetUp() override {
    EmptySceneTest::SetUp();
    pupil.waitsForTasks = false;
  }

  /// A picture on the screen, drawn in the frames that follow.
  OutsidePicture& show(std::shared_ptr<const PictureBytes> bytes, Size size) {
    return *scene().add<OutsidePicture>(Placement{.at = Vec2{200, 200}},
                                        PictureFromOutside{std::move(bytes), size}, "picture", "");
  }

  /// Turns frames until the first `count` pictures have stalled.
  void waitUntilStalled(std::span<const std::shared_ptr<StallingBytes>> pictures) {
    pupil.waitUntil(
        [&] {
          device.draw();
          return std::ranges::all_of(pictures, [](const auto& bytes) { return bytes->stalled(); });
        },
        "the pictures to stall");
  }
};

/// A picture of soft noise, which takes many bytes whichever way it is compressed.
Image noise(int side) {
  Image image(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const auto value = static_cast<std::uint8_t>((x * 7 + y * 13 + (x * y) % 31) & 0xFF);
      image.at(x, y) = {value, static_cast<std::uint8_t>(255 - value), 90, 255};
    }
  }
  return image;
}

std::string noisyJpeg(int side, bool progressive) {
  return jpegFile(side, side, JpegInks::colour, progressive, [&](int y, unsigned char* row) {
    for (int x = 0; x < side; ++x) {
      row[x * 3] = static_cast<unsigned char>((x * 7 + y * 13 + (x * y) % 31) & 0xFF);
      row[x * 3 + 1] = static_cast<unsigned char>(x ^ y);
      row[x * 3 + 2] = 90;
    }
  });
}

TEST_F(OutsidePictures, ADecodingNoScreenWantsReadsNoMoreAndThoseQueuedAreNotReadAtAll) {
  for (const auto& [what, bytes] :
       {std::pair{"PNG", encodePng(noise(1024))}, std::pair{"JPEG", noisyJpeg(1024, false)},
        std::pair{"progressive JPEG", noisyJpeg(1024, true)}}) {
    SCOPED_TRACE(what);
    pupil.open(emptyScene, 0s);
    // Two of them take the decoders, which stall halfway through; the third waits its turn.
    std::vector<std::shared_ptr<StallingBytes>> pictures;
    for (int count = 0; count < 3; ++count) {
      pictures.push_back(std::make_shared<StallingBytes>(bytes, bytes.size() / 2));
      show(pictures.back(), {1024, 1024});
    }
    // Any copy of the bytes' pointer here would count as a picture that holds them.
    const std::span under(pictures.data(), 2);
    waitUntilStalled(under);

    pupil.open(emptyScene, 0s);
    pupil.waitUntil(
        [&] {
          return std::ranges::all_of(under, [](const auto& bytes) { return bytes->letGo(); });
        },
        "the pictures to go");
    runtime().decodings().waitUntilIdle();
    for (const auto& picture : under) EXPECT_EQ(picture->readsAfterward(), 0);
    EXPECT_EQ(pictures[2]->opened(), 0);
  }
}

TEST_F(OutsidePictures, QuittingEndsTheDecodingsUnderWayAndStartsNoneOfThoseQueued) {
  const std::string bytes = encodePng(noise(1024));
  std::vector<std::shared_ptr<StallingBytes>> pictures;
  for (int count = 0; count < 4; ++count) {
    pictures.push_back(std::make_shared<StallingBytes>(bytes, bytes.size() / 2));
    show(pictures.back(), {1024, 1024});
  }
  waitUntilStalled(std::span(pictures.data(), 2));

  device.stop();
  EXPECT_EQ(pictures[0]->readsAfterward(), 0);
  EXPECT_EQ(pictures[1]->readsAfterward(), 0);
  EXPECT_EQ(pictures[2]->opened(), 0);
  EXPECT_EQ(pictures[3]->opened(), 0);
}

TEST_F(OutsidePictures, APictureThatStallsHoldsUpNoOtherOnTheScreen) {
  const auto stalling =
      std::make_shared<StallingBytes>(encodePng(noise(1024)), encodePng(noise(1024)).size() / 2);
  show(stalling, {1024, 1024});
  waitUntilStalled(std::span(&stalling, 1));
  const OutsidePicture& other =
      show(PictureFromOutside::held(encodePng(noise(64)), {64, 64}).bytes, {64, 64});
  pupil.waitUntil(
      [&] {
        device.draw();
        return other.hasPixels();
      },
      "the other picture");
  EXPECT_FALSE(stalling->letGo());
}

}  // namespace
}  // namespace lumora::test
