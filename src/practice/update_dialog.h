#pragma once

#include "frame/catalogue.h"
#include "frame/dialog.h"
#include "platform/ui/progress.h"

namespace lumora {

class ScrollView;
struct HttpResponse;

/// The hub's offer of newer question data. It asks the asset server as soon as it is built, opens
/// itself if there is something to offer, and follows the update and the re-install after it.
class UpdateDialog : public Dialog {
 public:
  /// Runs once `MyHelper::data_score` matches the new catalogue.
  using OnReinstalled = std::function<void(const Catalogue&)>;

  explicit UpdateDialog(OnReinstalled onReinstalled);

  /// An update that is running goes on.
  void closeClick();

 private:
  void onHttpRequestCompleted(HttpResponse response);
  void ShowUpdate(const std::string& version, const std::string& detail);
  void setText(std::string text);
  void updateClick();
  void onFailed();
  /// `dialog` is only used while `shown` is alive.
  static void PasangSoal(UpdateDialog* dialog, Owner shown);
  void showProgress(float percent, std::string text);

  OnReinstalled onReinstalled_;
  Button* close_;
  ScrollView* textArea_;
  Label* text_;
  Button* update_;
  Sprite* progress_;
  ProgressBar* bar_;
  Label* status_;
  std::string offered_;
  bool failureReported_ = false;
};

}  // namespace lumora
