#pragma once

#include "frame/catalogue.h"
#include "frame/screen.h"
#include "tryout/try_out.h"

namespace lumora {

class ConfirmDialog;
class SubjectList;

/// The subjects of the running try-out with their scores. The visit that finds every subject
/// scored moves the try-out into the history.
class PilihMapel : public Screen {
 public:
  static ScenePtr createScene(std::string title);
  PilihMapel();

 private:
  void buttonClick(int subject);
  SceneFactory openSubjectReview(int subject) const;
  static SceneFactory startSubjectTest();

  void cetakClick();
  void yaClick();
  void tidakClick();
  void buildPartialRiwayat();
  void openCertificate(const RiwayatXml& record);

  void homeClick();
  void onBack() override;
  void clearAway();
  void leave(SceneFactory route);

  std::vector<LevelEntry> subjects_;
  TryOut tryOut_{settings(), MyHelper::stage};
  /// The record that this visit has stored.
  std::optional<RiwayatXml> concluded_;

  Node* home_;
  Label* title_;
  SubjectList* list_;
  Node* print_;
  ConfirmDialog* confirmation_;
};

}  // namespace lumora
