#pragma once

#include <filesystem>
#include <functional>

namespace lumora::test {

/// While one lives, the process's renames from or into `root` fail as a failing disk makes them
/// fail: the libc call itself returns `error`, so the code under test meets a real errno. Renames
/// that stay within `within` are left alone and not counted. The first `spared` renames go through;
/// of the rest, the first fails, and so do all that follow unless the fault is `once`.
class FailingMoves {
 public:
  enum class Span { once, lasting };

  FailingMoves(const std::filesystem::path& root, int error, int spared = 0,
               Span span = Span::lasting, const std::filesystem::path& within = {});
  ~FailingMoves();
  FailingMoves(const FailingMoves&) = delete;
  FailingMoves& operator=(const FailingMoves&) = delete;

  /// How many renames there have failed.
  int failed() const;
  /// How many renames there it has looked at, failed or not.
  int seen() const;

  /// Told after each rename there, failed or not, with how many it has looked at so far, so that a
  /// test can change the machine at the very moment between two of them.
  void afterEach(std::function<void(int seen)> hook);
};

}  // namespace lumora::test
