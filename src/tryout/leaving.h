#pragma once

#include "frame/my_helper.h"
#include "frame/routes.h"
#include "frame/screen.h"

// How the try-out's screens are left.
namespace lumora {

/// For a control that starts a leave, also when the back key stands in for it: true the first time
/// only, so that an impatient second tap does not start the leave all over again.
inline bool firstUseOf(Node* control) {
  const bool first = control->enabled();
  control->setEnabled(false);
  return first;
}

/// The last step in leaving the certificate or the total result.
inline Action leaveRecord() {
  return MyHelper::prevScene == kFromList ? leaveTo(routes::tryOutStart, kFromLevels)
                                          : leaveTo(routes::subjectChoice);
}

}  // namespace lumora
