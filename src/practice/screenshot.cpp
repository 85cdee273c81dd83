/*
 * Captures the screen and offers the picture to friends with a plea for help. A tap builds a file
 * name from the local time, the runtime writes the capture there, and only the callback that
 * follows goes on to share it or show the failure.
 */
#include "practice/screenshot.h"

#include "frame/addresses.h"
#include "frame/admob_helper.h"
#include "frame/my_helper.h"
#include "frame/screen.h"
#include "frame/sounds.h"
#include "platform/core/log.h"
#include "platform/runtime.h"
#include "platform/storage/files.h"

namespace lumora::screenshot {
namespace {

constexpr const char* kPlea = "Apakah kamu bisa membantuku menyelesaikan soal ini?";
// Joined directly between the words and the app's address, so it carries the space on both sides.
constexpr const char* kInvitation = " Download aplikasi Rezo ZE ZO disini: ";

std::string fileName(const std::tm& now) {
  std::string name = kFilePrefix;
  // A tm counts months from 0 and years from 1900: March 2024 is held as 2 and 124.
  for (const int part : {now.tm_mday, now.tm_mon + 1, now.tm_year + 1900, now.tm_hour + 1,
                         now.tm_min + 1, now.tm_sec}) {
    name += MyHelper::ToString(part);
  }
  return name + ".png";
}

void afterCaptured(bool succeeded, const std::string& path) {
  share(succeeded, path, kPlea, "Gambar soal gagal disimpan!");
}

void capture(const std::string& path) {
  // The callback keeps its own copy of the path, since it may run after this function has
  // returned.
  runtime().captureScreen(Owner::process(), path,
                          [path](bool succeeded) { afterCaptured(succeeded, path); });
}

}  // namespace

void share(bool saved, const std::string& path, const std::string& words, const char* failure) {
  if (!saved) {
    debugLog("Capture screen failed.");
    return showMessage(failure, "Perhatian");
  }
  debugLog("output file = %s", path.c_str());
  AdmobHelper::ShareImage(path, words + kInvitation + addresses().appPage);
  debugLog("Capture screen success.");
}

void shareClick() {
  playTap();
  capture(runtime().files().writablePath() / fileName(runtime().localTime()));
}

}  // namespace lumora::screenshot
