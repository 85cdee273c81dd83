#pragma once

#include <filesystem>

#include "support/temporary_directory.h"

namespace lumora::test {

/// While this object lives, `directory` lies on a file system of its own, with a copy of what it
/// held, that `fill` makes full for real: every write there fails as on a full phone (ENOSPC),
/// and nothing else on the machine notices. What is written there meanwhile goes with it. Needs
/// the right to mount, which tests have as root.
class SmallDisk {
 public:
  explicit SmallDisk(std::filesystem::path directory);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  /// Takes up all the room that is left.
  void fill();

 private:
  std::filesystem::path directory_;
  bool mounted_ = false;
};

}  // namespace lumora::test
