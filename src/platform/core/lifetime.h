#pragma once

#include <memory>

namespace lumora {

/// Says whether whoever asked for some late work still wants it. Everything that completes later
/// (posted work, tasks, requests, captures, listeners) takes one, and is dropped once it is gone.
/// It may be copied and tested on any thread.
class Owner {
 public:
  /// For work that must complete whatever has closed in the meantime.
  static Owner process() { return {}; }

  bool alive() const { return !mortal_ || !token_.expired(); }

  /// Whether both stand for the same one, also after it has gone.
  bool operator==(const Owner& other) const {
    return mortal_ == other.mortal_ && !token_.owner_before(other.token_) &&
           !other.token_.owner_before(token_);
  }

 private:
  friend class Lifetime;

  Owner() = default;
  explicit Owner(std::weak_ptr<void> token) : token_(std::move(token)), mortal_(true) {}

  std::weak_ptr<void> token_;
  bool mortal_ = false;
};

/// Held by an object that starts late work. Its owners are alive until it ends or is destroyed.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  Owner owner() const {
    // Made on demand: most nodes never start anything.
    if (!token_ && !ended_) token_ = std::make_shared<char>();
    return Owner(token_);
  }

  void end() {
    ended_ = true;
    token_.reset();
  }

  bool ended() const { return ended_; }

 private:
  mutable std::shared_ptr<void> token_;
  bool ended_ = false;
};

}  // namespace lumora
