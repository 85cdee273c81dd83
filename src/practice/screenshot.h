#pragma once

// Asking friends for help: a picture of the screen goes to the host's share sheet.
namespace lumora::screenshot {

/// The picture is shared even if the pupil leaves the screen before it has been saved.
void shareClick();

}  // namespace lumora::screenshot
