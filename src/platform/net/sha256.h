#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace lumora {

/// A SHA-256 digest that is fed piece by piece. Digests are written in lower-case hexadecimal.
class Sha256 {
 public:
  Sha256();

  void add(std::string_view bytes);
  std::string finish();

  static std::string of(std::string_view bytes);
  /// Nothing when the file cannot be read.
  static std::optional<std::string> ofFile(const std::filesystem::path& path);

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

}  // namespace lumora
