/*
 * Wraps OpenSSL's digest context, for bytes in memory or a file read in pieces.
 */
#include "platform/net/sha256.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>

namespace lumora {

Sha256::Sha256() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
  if (!context_) throw std::bad_alloc();
  EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr);
}

void Sha256::add(std::string_view bytes) {
  EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
}

// Ends the digest, so nothing may be added afterwards. Each byte gives two digits: 171 becomes 10
// and 11, "ab".
std::string Sha256::finish() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::array<unsigned char, 32> digest{};
  EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr);

  std::string text;
  for (const unsigned char byte : digest) text += {kDigits[byte / 16], kDigits[byte % 16]};
  return text;
}

std::string Sha256::of(std::string_view bytes) {
  Sha256 digest;
  digest.add(bytes);
  return digest.finish();
}

std::optional<std::string> Sha256::ofFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  Sha256 digest;
  std::array<char, 32 * 1024> piece;
  while (file) {
    file.read(piece.data(), piece.size());
    // The last read usually falls short and fails, yet its bytes count.
    digest.add({piece.data(), static_cast<size_t>(file.gcount())});
  }
  // A file that did not open never reaches its end; an empty one does.
  if (!file.eof()) return std::nullopt;
  return digest.finish();
}

}  // namespace lumora
