/*
 * Times and weighs practice and the question data update on a test Device, with a Pupil tapping
 * through the app. The benchmarks are constants at namespace scope whose lambdas build a Device
 * and a Pupil, directly or through a helper, put data in place, launch the app and hand their
 * figures to report. The first four use installed sample questions. The later ones set the asset
 * address to a local test server before the launch, and look either at the launch after an update
 * or at the moment when the new files take effect.
 */
#include <algorithm>
#include <set>

#include "bench.h"
#include "driver/sample_store.h"
#include "frame/addresses.h"
#include "frame/catalogue.h"
#include "frame/keys.h"
#include "frame/look.h"
#include "frame/routes.h"
#include "frame/screen.h"
#include "platform/core/task_pool.h"
#include "platform/gfx/image.h"
#include "platform/net/http_client.h"
#include "platform/net/sha256.h"
#include "platform/scene/director.h"
#include "platform/storage/files.h"
#include "platform/storage/property_list.h"
#include "platform/storage/settings_store.h"
#include "practice/questions.h"
#include "practice/stage.h"
#include "support/jpeg_file.h"
#include "support/png_file.h"
#include "support/temporary_directory.h"

namespace lumora::bench {
namespace {

// About 16.7 ms. Seconds has to hold fractions, or the division would give zero.
constexpr Seconds kFrame = Seconds(1) / 60;

/// The pictures that the catalogue of `directory` names for its classes and levels.
std::vector<std::string> cataloguePictures(const std::filesystem::path& directory) {
  // A set, since classes and levels may share a picture: each name comes out once, so that
  // manifestWith does not add the same entry twice.
  std::set<std::string> pictures;
  for (const ClassEntry& entry : readCatalogue(Files(directory, {directory}))) {
    pictures.insert({entry.button, entry.buttonOn, entry.buttonOff});
    for (const LevelEntry& level : entry.levels) pictures.insert(level.icon);
  }
  return {pictures.begin(), pictures.end()};
}

void openQuestions(Device& device, Pupil& pupil, int count) {
  test::installSampleData(device, {{count}});
  launch(device, pupil);
  pupil.open([] { return routes::practice(""); });
}

/// Answers right, and gives the milliseconds of the frame that brings the next question.
double goToNextQuestion(Device& device, Pupil& pupil) {
  // Kept from before the tap, to tell when the number changes. Every frame overwrites `took`, so
  // only the frame in which it changes is returned, not those that follow the answer. A question
  // must be left to go to, as nothing else ends the loop.
  const int answered = MyHelper::soal;
  pupil.tap("Benar");
  double took = 0;
  while (MyHelper::soal == answered) took = threadTime([&] { device.frame(kFrame); });
  return took;
}

const Benchmark nextQuestion("next question", [] {
  const auto measure = [](int count) {
    Device device;
    Pupil pupil(device);
    openQuestions(device, pupil, count);
    // A file of 40 questions allows 39 moves to a next one. The file of 4,000 is measured over its
    // first 39 too, so that the two runs differ only in the file's length.
    std::vector<double> times(39);
    for (double& time : times) time = goToNextQuestion(device, pupil);
    return times;
  };
  const std::vector<double> few = measure(40);
  const std::vector<double> many = measure(4000);
  report("slowest in a file of 4,000", percentile(many, 100), 8, "ms");
  report("median in a file of 4,000 over one of 40", percentile(many, 50) / percentile(few, 50), 2,
         "x");
});

const Benchmark grid("question grid", [] {
  constexpr int kQuestions = 1000;
  Device device;
  Pupil pupil(device);
  test::installSampleData(device, {{kQuestions}});
  launch(device, pupil);
  SettingsStore::Batch opened;
  for (int question = 0; question < kQuestions; ++question) {
    opened.set(keys::OpenedKey("k0", 0, question), true);
  }
  runtime().settings().commit(opened);

  pupil.open(routes::questionGrid, 0s);
  const Vec2 rightArrow{626, 1065};
  reportFrameBudget("1,000 questions popping in while the pages turn",
                    frameTimes(device, 1500, [&](int frame) {
                      // The arrow is pressed in one frame and released in the next, once in 60
                      // frames: at 58 and 59, at 118 and 119 and so on, which makes 25 taps in
                      // 1,500 frames.
                      if (frame % 60 == 58) pupil.touch(0, TouchPhase::began, rightArrow);
                      if (frame % 60 == 59) pupil.touch(0, TouchPhase::ended, rightArrow);
                    }));
});

const Benchmark scribble("scratch pad", [] {
  Device device;
  Pupil pupil(device);
  openQuestions(device, pupil, 1);
  pupil.tap("bermain/b_help.png");
  pupil.wait(0.6s);
  pupil.tap("bermain/b_coretan");

  // From edge to edge and back about four times a second.
  pupil.touch(0, TouchPhase::began, {384, 700});
  // Sideways, 0.4 a frame gives a full swing in about 16 frames, between x = 34 and 734. Up and
  // down takes about 209 frames, between y = 400 and 1000. The finger is not lifted, so all 1,000
  // frames belong to one stroke.
  reportFrameBudget("a fast scribble", frameTimes(device, 1000, [&](int frame) {
                      const auto step = static_cast<float>(frame);
                      pupil.touch(
                          0, TouchPhase::moved,
                          {384 + 350 * std::sin(step * 0.4F), 700 + 300 * std::sin(step * 0.03F)});
                    }));
});

const Benchmark memory("practice memory", [] {
  Device device;
  Pupil pupil(device);
  openQuestions(device, pupil, 1001);
  // Goes on from the question that the last call reached, so the calls must come in rising order.
  // That is why the figure after 100 is taken in a statement of its own: within one subtraction,
  // the order of the two calls would not be fixed.
  const auto memoryAfter = [&](int questions) {
    while (MyHelper::soal < questions) {
      goToNextQuestion(device, pupil);
      device.draw();
      // The driver's own notes would count too.
      device.sounds.clear();
      device.host.calls.clear();
    }
    return residentMegabytes();
  };
  const double early = memoryAfter(100);
  report("after 1,000 questions, above that after 100", memoryAfter(1000) - early, 2, "MB");
});

/// The served manifest, with `picture` in place of each of `names`.
std::string manifestWith(const std::vector<std::string>& names, const std::string& picture) {
  std::string manifest = readFile(test::servedDirectory() / "assets/project.manifest").value();
  // The manifest must hold this text exactly, space included, as the entries go in right behind
  // it. Each ends in a comma, which relies on an asset of the manifest's own to follow.
  const std::string assets = R"("assets": {)";
  for (const std::string& name : names) {
    manifest.insert(manifest.find(assets) + assets.size(),
                    "\"" + name + R"(": {"sha256": ")" + Sha256::of(picture) + R"(", "size": )" +
                        std::to_string(picture.size()) + "},");
  }
  return manifest;
}

/// The served question data, whose catalogue's pictures, if `huge`, are each 4096 x 4096 px.
std::pair<std::string, std::string> servedData(bool huge) {
  // The empty picture is a filler: afterUpdate serves a picture only if `huge`, and its callers
  // pass `installed` only together with `huge`.
  if (!huge) return {manifestWith({}, ""), {}};
  const std::string picture =
      test::jpegFile(4096, 4096, test::JpegInks::colour, false, [](int y, unsigned char* row) {
        // x counts bytes, three to a pixel, so x / 3 is the column and all three inks are equal.
        // This draws diagonal bands 32 px wide, and the last pixel gives (4095 + 4095) / 32 = 255,
        // the most that a byte holds.
        for (int x = 0; x < 4096 * 3; ++x) row[x] = static_cast<unsigned char>((x / 3 + y) / 32);
      });
  return {manifestWith(cataloguePictures(test::servedDirectory() / "assets"), picture), picture};
}

/// Opens the hub, takes the update that it offers and waits until it is told.
void updateFromTheHub(Pupil& pupil) {
  pupil.open(routes::classHub, 0s);
  pupil.waitUntil([&] { return pupil.canTap("Update"); }, "the offer");
  pupil.wait(1s);
  pupil.tap("Update");
  // Any message ends the wait, whatever it says, so a caller that needs the update to have
  // succeeded must look at the text itself.
  pupil.waitUntil([&] { return !pupil.message().empty(); }, "the update");
}

// The peak is in megabytes and the longest frame in milliseconds.
struct NextLaunch {
  double peak = 0;
  double longestFrame = 0;
};

/// The peak memory at the main menu and in the hub, and the longest frame as the hub opens, on
/// the launch after the update to `served`, or with the pictures already there, `installed`.
NextLaunch afterUpdate(bool huge, bool installed) {
  auto measured = std::make_shared<NextLaunch>();
  const auto measure = [&] {
    Device device;
    Pupil pupil(device);
    const auto [manifest, picture] = servedData(huge);
    test::TestServer server(test::servedDirectory() / "assets");
    const std::vector<std::string> pictures = cataloguePictures(test::servedDirectory() / "assets");
    // Three cases: the pictures are put on the device and no update is taken, the server sends
    // them in an update, or it serves its own files unchanged. The last is the baseline and takes
    // an update too, so that it differs from the second only in the pictures.
    if (installed) {
      for (const std::string& name : pictures) device.install(name, picture);
    } else if (huge) {
      for (const std::string& name : pictures) server.put(name, picture);
      server.put("project.manifest", manifest);
    }
    addresses().assetServer = server.url();
    launch(device, pupil);
    if (!installed) updateFromTheHub(pupil);
    addresses().assetServer = "http://127.0.0.1:9/";  // Nothing more to offer.
    device.stop();

    // Reset only once the first run has stopped, so that the update's own memory does not count
    // towards the next launch.
    resetPeakMegabytes();
    launch(device, pupil);
    for (int step = 0; step < 8; ++step) {
      pupil.wait(0.25s);
      device.draw();
    }
    pupil.tap("mainmenu/btn_mulai.png");
    // Counts only the checks made with the hub on screen and no change of scene under way, as &&
    // stops before ++after otherwise. The 121st such check ends the run, so pictures that arrive
    // after the hub has opened are still measured.
    int after = 0;
    const double longest = longestFrameUntil(device, [&] {
      device.draw();
      return dynamic_cast<const Stage*>(&pupil.screen()) != nullptr &&
             !runtime().director().isChanging() && ++after > 120;
    });
    return std::pair{peakMegabytes(), longest};
  };
  // Each measurement passes back a single number, so the whole scenario runs twice, once for the
  // peak and once for the frame.
  const double peak = measuredApart([&] { return measure().first; });
  const double longest = measuredApart([&] { return measure().second; });
  return {peak, longest};
}

// The peak is in megabytes above the main menu's, the ending in milliseconds.
struct HubWithButtons {
  double peak = 0;
  double ending = 0;
};

/// After an update that brings `picture` as every class's button: the peak memory as the hub opens
/// twice, above the main menu's, and from the request to quit, as the hub leaves, to the app's end.
HubWithButtons hubWithButtons(const std::string& picture) {
  Device device;
  Pupil pupil(device);
  std::vector<std::string> buttons;
  for (const ClassEntry& entry : readCatalogue(
           Files(test::servedDirectory() / "assets", {test::servedDirectory() / "assets"}))) {
    for (const std::string& button : {entry.button, entry.buttonOn, entry.buttonOff}) {
      // Classes may share a button, and the manifest is to name each only once.
      if (std::ranges::find(buttons, button) == buttons.end()) buttons.push_back(button);
    }
  }
  test::TestServer server(test::servedDirectory() / "assets");
  for (const std::string& name : buttons) server.put(name, picture);
  server.put("project.manifest", manifestWith(buttons, picture));
  addresses().assetServer = server.url();
  launch(device, pupil);
  updateFromTheHub(pupil);
  addresses().assetServer = "http://127.0.0.1:9/";  // Nothing more to offer.
  device.stop();

  HubWithButtons measured;
  launch(device, pupil);
  // Taken with the main menu up, so that subtracting it leaves what the hub adds.
  const double before = resetPeakMegabytes();
  // The second opening replaces a hub with another hub, so the peak also covers the one arriving
  // while the other leaves. The longest frame is not used here; the call only runs and draws
  // frames until the change is over.
  for (int opening = 0; opening < 2; ++opening) {
    pupil.open(routes::classHub, 0s);
    longestFrameUntil(device, [&] {
      device.draw();
      return !runtime().director().isChanging();
    });
    pupil.wait(1s);
  }
  measured.peak = peakMegabytes() - before;

  pupil.waitsForTasks = false;
  pupil.open(routes::classHub, 0s);
  pupil.wait(0.2s);
  // This change lasts 1.5 s and only 1 s passes before the tap on "Nanti Saja", so the hub is
  // still leaving when the app is told to quit.
  pupil.open(routes::mainMenu, 1.5s);
  pupil.back();
  pupil.wait(1s);
  measured.ending = wallTime([&] {
    pupil.tap("Nanti Saja");
    // Without this check, a tap that did not lead to quitting would pass off a plain stop as the
    // ending.
    if (!runtime().isQuitting()) throw std::runtime_error("not quitting");
    device.stop();
  });
  return measured;
}

const Benchmark notedClassButtons("class buttons of 2 GB of notes", [] {
  const std::string honest = test::bandedPng(static_cast<int>(kClassPicturePlace.width),
                                             static_cast<int>(kClassPicturePlace.height));
  const double honestPeak = measuredApart([&] { return hubWithButtons(honest).peak; });
  // 292 notes of 7 MB each make 2,044 MB, the 2 GB of the name. The picture itself is that of the
  // honest run, so the difference in peaks comes from the notes alone.
  const std::string noted = test::withNotes(honest, 292, 7U << 20U);
  report("class buttons of 2 MB with 2 GB of notes, the hub's peak memory above honest ones'",
         measuredApart([&] { return hubWithButtons(noted).peak; }) - honestPeak, 32, "MB");
  report("from \"Nanti Saja\", as the hub with them leaves, to the app's end",
         measuredApart([&] { return hubWithButtons(noted).ending; }), 1000, "ms");
});

const Benchmark hugeCataloguePictures("question data of huge pictures", [] {
  const NextLaunch shipped = afterUpdate(false, false);
  const NextLaunch refused = afterUpdate(true, false);
  const NextLaunch installed = afterUpdate(true, true);
  report("11 catalogue pictures of 4096 x 4096 px sent, next launch's peak above shipped's",
         refused.peak - shipped.peak, 24, "MB");
  report("the same already on the device, menu's and hub's peak above shipped's",
         installed.peak - shipped.peak, 24, "MB");
  report("longest frame as the hub opens with them",
         std::max(refused.longestFrame, installed.longestFrame), 16, "ms");
});

/// An update whose catalogue has 3,200 classes that all name one question file of 1,000 questions
/// and 4 MB.
struct ClassesOfOneFile {
  static constexpr const char* kQuestionFile = "soal/bersama/soal.plist";

  ClassesOfOneFile() {
    const auto assets = test::servedDirectory() / "assets";
    // The order matters: the manifest holds the size and hash of both files, so they must have
    // their final content, padding included, before it is put together.
    catalogue =
        test::classesOfOneFile(readFile(assets / kCatalogueFile).value(), 3200, kQuestionFile);
    questions = test::toPropertyList(test::sampleQuestions(1000));
    // Spaces before the last closing tag bring the file to exactly 4,096,000 bytes without adding
    // a question. The list must be shorter than that beforehand, or the unsigned subtraction would
    // wrap round to a huge count.
    questions.insert(questions.rfind("</array>"),
                     std::string((4000U << 10U) - questions.size(), ' '));
    const auto entry = [](const std::string& name, const std::string& content) {
      return "\"" + name + R"(": {"sha256": ")" + Sha256::of(content) + R"(", "size": )" +
             std::to_string(content.size()) + "}";
    };
    manifest = R"({"version": "2099.1", "detail": ["Kelas baru"], "assets": {)" +
               entry(kCatalogueFile, catalogue) + ", " + entry(kQuestionFile, questions) + "}}";
  }

  /// Milliseconds from the files' arrival to the end of the switch, or to the app's end if it
  /// quits as they arrive.
  double update(bool quit) const {
    Device device;
    Pupil pupil(device);
    test::TestServer server(test::servedDirectory() / "assets");
    server.put(kCatalogueFile, catalogue);
    server.put(kQuestionFile, questions);
    server.put("project.manifest", manifest);
    addresses().assetServer = server.url();
    launch(device, pupil);
    pupil.open(routes::classHub, 0s);
    pupil.waitUntil([&] { return pupil.canTap("Update"); }, "the offer");
    pupil.wait(1s);
    pupil.tap("Update");
    // Off before the files arrive, so that the pupil's frames do not wait for the check to finish;
    // a quit could not fall in the middle of it otherwise.
    pupil.waitsForTasks = false;
    // An idle client alone is not enough, as it may be idle before the download starts too. The
    // request for the question file shows that it has begun.
    pupil.waitUntil(
        [&] { return server.requestsFor(kQuestionFile) > 0 && !runtime().http().busy(); },
        "the files");
    pupil.frame();  // Which hands them to the switch.
    if (quit) return wallTime([&] { device.stop(); });
    bool switched = false;
    // An empty task handed in after the switch's own. Its second function sets the flag, which is
    // taken as the end of the switch, so this relies on the pool not letting it overtake the work
    // before it.
    runtime().tasks().run(
        Owner::process(), [] {}, [&] { switched = true; });
    const double checked = wallTime([&] {
      while (!switched) pupil.frame();
    });
    pupil.waitsForTasks = true;
    pupil.waitUntil([&] { return !pupil.message().empty(); }, "the end");
    // The time counts only if the update went through; one turned down early would look fast.
    if (pupil.message() != "Update Berhasil: Data soal telah diupdate!") {
      throw std::runtime_error("not updated");
    }
    return checked;
  }

  std::string catalogue;
  std::string questions;
  std::string manifest;
};

const Benchmark classesOfOneFile("question data of 3,200 classes naming one file", [] {
  const ClassesOfOneFile data;
  const test::TemporaryDirectory stored;
  const auto file = stored.path() / "soal.plist";
  writeFileAtomically(file, data.questions);
  // One parse of the catalogue and one reading of the question file, as the cost that cannot be
  // avoided. Reading the file anew for each of 3,200 classes would mean some 13 GB, which would
  // stand out in the difference below.
  const double reading = wallTime([&] {
    parseCatalogue(parsePropertyList(data.catalogue).value());
    readWholeQuestions(file, ClassesOfOneFile::kQuestionFile);
  });
  report("its check, beyond one reading of the update's files", data.update(false) - reading, 2000,
         "ms");
  report("a quit during the check, to the app's end", data.update(true), 1000, "ms");
});

}  // namespace
}  // namespace lumora::bench
