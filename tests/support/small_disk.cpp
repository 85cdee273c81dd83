#include "support/small_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace lumora::test {
namespace fs = std::filesystem;
namespace {

/// A test process mounts on a view of the machine's mounts that is its own, before any thread
/// starts (which only a process of one thread may ask for), so that a small disk goes with the
/// process even when it dies before it can unmount. Without the right to it, `SmallDisk` fails.
const bool ownMounts = [] {
  return ::unshare(CLONE_NEWNS) == 0 &&
         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}();

}  // namespace

SmallDisk::SmallDisk(fs::path directory) : directory_(std::move(directory)) {
  const TemporaryDirectory copy;
  fs::create_directories(directory_);
  fs::copy(directory_, copy.path(), fs::copy_options::recursive);
  // Room for the copy and a little more, which `fill` takes.
  if (!ownMounts) throw std::runtime_error("Cannot mount a small disk: no mounts of its own");
  if (::mount("tmpfs", directory_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64m") != 0) {
    throw std::runtime_error("Cannot mount a small disk: " + std::string(std::strerror(errno)));
  }
  mounted_ = true;
  fs::copy(copy.path(), directory_, fs::copy_options::recursive);
}

SmallDisk::~SmallDisk() {
  // The app may still hold a file there open; it loses it, as the test meant it to.
  if (mounted_) ::umount2(directory_.c_str(), MNT_DETACH);
}

void SmallDisk::fill() {
  const fs::path filler = directory_ / "filler";
  const int file = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (file < 0) throw std::runtime_error("Cannot fill the small disk");
  const std::string block(64 << 10, 'f');
  while (::write(file, block.data(), block.size()) > 0) {
  }
  // Then the last few bytes, down to none at all.
  while (::write(file, block.data(), 1) > 0) {
  }
  const int error = errno;
  ::close(file);
  if (error != ENOSPC) throw std::runtime_error("The small disk did not fill up");
}

}  // namespace lumora::test
