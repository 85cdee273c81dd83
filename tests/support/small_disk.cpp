#include "support/small_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/runtime_config.h"

namespace lumora::test {
namespace fs = std::filesystem;
namespace {

std::string lastError() {
  return std::strerror(errno);
}

bool writeFile(const char* path, const std::string& text) {
  std::ofstream file(path);
  return static_cast<bool>(file << text << std::flush);
}

/// Whether the process's root is the root of a mount, which it is not in a plain chroot.
bool rootIsAMount() {
  struct statx root {};
  return ::statx(AT_FDCWD, "/", 0, 0, &root) == 0 &&
         (root.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
         (root.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
}

/// Why the process has no mounts of its own: empty where it has them. `refused` tells whether the
/// kernel allows none, rather than that making them went wrong.
struct Mounts {
  std::string lacking;
  bool refused = false;
};

/// A namespace of users in which only this user is mapped, as itself, so that what the tests
/// write stays theirs and reads as theirs; its mounts come with it, and the kernel lets nothing
/// mounted there spread back to the machine's.
Mounts ownUsersAndMounts() {
  const std::string user = std::to_string(::getuid());
  const std::string group = std::to_string(::getgid());
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
    return {"without root, the kernel allows no namespace of users here: " + lastError(), true};
  }
  if (!writeFile("/proc/self/setgroups", "deny") ||
      !writeFile("/proc/self/uid_map", user + " " + user + " 1") ||
      !writeFile("/proc/self/gid_map", group + " " + group + " 1")) {
    return {"cannot map the user into a namespace of users"};
  }
  return {};
}

/// A test process mounts on a view of the machine's mounts that is its own, made before any
/// thread starts (which only a process of one thread may ask for), so that a small disk goes
/// with the process even when it dies before it can unmount. Root makes it in place, anyone else
/// within a namespace of users of their own.
Mounts ownMounts() {
  // Once its mounts are its own, a process in a chroot can no longer name its program: the
  // link to it then leads outside its root. So the program's directory is found first.
  try {
    programDirectory();
  } catch (const std::exception&) {
  }
  if (::unshare(CLONE_NEWNS) != 0) {
    if (errno != EPERM) return {"no mounts of its own: " + lastError()};
    if (Mounts users = ownUsersAndMounts(); !users.lacking.empty()) return users;
  }
  // A plain chroot has no mount at its root to keep from spreading, nor a way to reach the one
  // that holds it. Where that one is shared, a disk that a killed process left stays mounted;
  // every test that ends unmounts its own.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 && rootIsAMount()) {
    return {"cannot keep its mounts to itself: " + lastError()};
  }
  return {};
}

const Mounts mounts = ownMounts();

}  // namespace

std::string SmallDisk::refused() {
  return mounts.refused ? mounts.lacking : std::string();
}

SmallDisk::SmallDisk(fs::path directory) : directory_(std::move(directory)) {
  const TemporaryDirectory copy;
  fs::create_directories(directory_);
  fs::copy(directory_, copy.path(), fs::copy_options::recursive);
  // Room for the copy and a little more, which `fill` takes.
  if (!mounts.lacking.empty())
    throw std::runtime_error("Cannot mount a small disk: " + mounts.lacking);
  if (::mount("tmpfs", directory_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64m") != 0) {
    throw std::runtime_error("Cannot mount a small disk: " + lastError());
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

void SmallDisk::makeRoom() {
  fs::remove(directory_ / "filler");
}

}  // namespace lumora::test
