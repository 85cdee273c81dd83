#pragma once

namespace lumora {

/// The picture behind a game of basketball, and behind its result.
inline const char* courtPicture(int bgVariant) {
  return bgVariant == 1 ? "basket/bg2.png" : "basket/bg.png";
}

}  // namespace lumora
