#include "support/failing_moves.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace lumora::test {
namespace {

struct Fault {
  std::string root;
  std::string within;
  int error = 0;
  int spared = 0;
  bool once = false;
  int seen = 0;
  int failed = 0;
  std::function<void(int seen)> afterEach;
};

std::mutex faultMutex;
Fault* fault = nullptr;

bool isBelow(std::string_view path, std::string_view root) {
  return path.starts_with(root) && (path.size() == root.size() || path[root.size()] == '/');
}

bool isWatched(const char* from, const char* to) {
  if (!fault || !(isBelow(from, fault->root) || isBelow(to, fault->root))) return false;
  return fault->within.empty() || !isBelow(from, fault->within) || !isBelow(to, fault->within);
}

/// Whether this rename is to fail, and with which errno.
int errorFor(const char* from, const char* to) {
  const std::scoped_lock lock(faultMutex);
  if (!isWatched(from, to)) return 0;
  if (fault->seen++ < fault->spared || (fault->once && fault->failed > 0)) return 0;
  ++fault->failed;
  return fault->error;
}

/// The hook of the fault that watched a rename, to be told once it is done.
std::function<void(int seen)> hookAfter(const char* from, const char* to, int& seen) {
  const std::scoped_lock lock(faultMutex);
  if (!isWatched(from, to)) return {};
  seen = fault->seen;
  return fault->afterEach;
}

std::string plain(const std::filesystem::path& path) {
  if (path.empty()) return {};
  std::string text = std::filesystem::absolute(path).lexically_normal().string();
  if (text.ends_with('/')) text.pop_back();
  return text;
}

}  // namespace

FailingMoves::FailingMoves(const std::filesystem::path& root, int error, int spared, Span span,
                           const std::filesystem::path& within) {
  const std::scoped_lock lock(faultMutex);
  fault = new Fault{.root = plain(root),
                    .within = plain(within),
                    .error = error,
                    .spared = spared,
                    .once = span == Span::once,
                    .afterEach = {}};
}

FailingMoves::~FailingMoves() {
  const std::scoped_lock lock(faultMutex);
  delete std::exchange(fault, nullptr);
}

int FailingMoves::failed() const {
  const std::scoped_lock lock(faultMutex);
  return fault->failed;
}

int FailingMoves::seen() const {
  const std::scoped_lock lock(faultMutex);
  return fault->seen;
}

void FailingMoves::afterEach(std::function<void(int seen)> hook) {
  const std::scoped_lock lock(faultMutex);
  fault->afterEach = std::move(hook);
}

}  // namespace lumora::test

/// Stands in front of the C library's own, which it calls for every rename it lets through. Its
/// declaration names the parameters with names that only the library may use.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static const auto next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  const int error = lumora::test::errorFor(from, to);
  const int result = error ? -1 : next(from, to);
  const int nextError = errno;
  int seen = 0;
  if (const auto hook = lumora::test::hookAfter(from, to, seen)) hook(seen);
  errno = error ? error : nextError;
  return result;
}
