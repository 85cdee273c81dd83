#include "practice/screenshot.h"

#include "frame/addresses.h"
#include "frame/admob_helper.h"
#include "frame/my_helper.h"
#include "frame/sounds.h"
#include "platform/core/log.h"
#include "platform/runtime.h"
#include "platform/storage/files.h"

namespace lumora::screenshot {
namespace {

constexpr const char* kInvitation =
    "Apakah kamu bisa membantuku menyelesaikan soal ini? Download aplikasi Rezo ZE ZO disini: ";

std::string fileName(const std::tm& now) {
  std::string name = "screenshot_";
  for (const int part : {now.tm_mday, now.tm_mon + 1, now.tm_year + 1900, now.tm_hour + 1,
                         now.tm_min + 1, now.tm_sec}) {
    name += MyHelper::ToString(part);
  }
  return name + ".png";
}

void afterCaptured(bool succeeded, const std::string& path) {
  if (!succeeded) return debugLog("Capture screen failed.");
  debugLog("output file = %s", path.c_str());
  AdmobHelper::ShareImage(path, kInvitation + addresses().appPage);
  debugLog("Capture screen success.");
}

void capture(const std::string& path) {
  runtime().captureScreen(Owner::process(), path,
                          [path](bool succeeded) { afterCaptured(succeeded, path); });
}

}  // namespace

void shareClick() {
  playTap();
  capture(runtime().files().writablePath() / fileName(runtime().localTime()));
}

}  // namespace lumora::screenshot
