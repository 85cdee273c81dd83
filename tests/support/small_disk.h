#pragma once

#include <filesystem>
#include <string>

#include "support/temporary_directory.h"

namespace lumora::test {

/// While this object lives, `directory` lies on a file system of its own, with a copy of what it
/// held, that `fill` makes full for real: every write there fails as on a full phone (ENOSPC),
/// and nothing else on the machine notices. What is written there meanwhile goes with it. Root
/// has the right to mount; any other user has it where the kernel allows a namespace of users.
class SmallDisk {
 public:
  /// Why the kernel allows no small disk to this user, for a test to skip with; empty where it
  /// does. Any other failure to make one is the test's.
  static std::string refused();

  explicit SmallDisk(std::filesystem::path directory);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  /// Takes up all the room that is left.
  void fill();
  /// Gives back the room that `fill` took.
  void makeRoom();

 private:
  std::filesystem::path directory_;
  bool mounted_ = false;
};

}  // namespace lumora::test
