#pragma once

#include "frame/screen.h"

namespace lumora {

/// Where the certificates are kept, in the writable directory.
inline constexpr const char* kCertificateFolder = "sertifikat";

class Backdrop;
struct Report;

/// The certificate of one try-out of the chosen class, which the pupil can share as a picture.
class Sertifikat : public Screen {
 public:
  /// `xml` is a document of history records, of which the first is shown.
  static ScenePtr createScene(const std::string& xml) { return std::make_unique<Sertifikat>(xml); }
  explicit Sertifikat(const std::string& xml);
  /// What it shows, for the screen before it to decode ahead.
  static std::vector<std::string> pictures();

 private:
  void fillIn(const Report& report);

  void ShareClick();
  void afterCaptured(bool succeeded, const std::string& path);
  void poseForPicture(bool posing);

  void closeClick();
  void onBack() override { closeClick(); }

  Backdrop* backdrop_;
  Node* sheet_;
  Node* share_;
};

}  // namespace lumora
