/*
 * Builds request addresses and form bodies, and takes an address apart to learn which server it
 * leads to. Both encoders write their bytes through one routine and differ in the punctuation they
 * spare and in how a space comes out. Parsing is left to libcurl, whose strings are copied and
 * freed here.
 */
#include "platform/net/url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace lumora {
namespace {

using UrlParts = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

std::optional<std::string> partOf(const UrlParts& parts, CURLUPart part) {
  char* text = nullptr;
  // The flag fills in the scheme's usual port, so https without a port yields 443.
  if (curl_url_get(parts.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return std::nullopt;
  std::string value = text;
  curl_free(text);
  // Servers are compared as plain strings, so HTTPS and https must come out alike.
  std::ranges::transform(value, value.begin(), [](unsigned char c) { return std::tolower(c); });
  return value;
}

// Spelled out so that the locale has no say; bytes above 127 fail all three ranges.
bool isAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

void appendEncoded(std::string& out, char c, std::string_view keptAsTheyAre) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  if (isAsciiLetterOrDigit(c) || keptAsTheyAre.find(c) != std::string_view::npos) {
    out += c;
    return;
  }
  // A signed char could give a negative index. Byte 0xC3 splits into 12 and 3 and becomes %C3.
  const auto byte = static_cast<unsigned char>(c);
  out += {'%', kDigits[byte / 16], kDigits[byte % 16]};
}

void appendFormText(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c == ' ') {
      out += '+';
    } else {
      appendEncoded(out, c, "*-._");
    }
  }
}

}  // namespace

std::string urlOf(std::string_view base, std::string_view path) {
  std::string url(base);
  for (const char c : path) appendEncoded(url, c, "/-._~");
  return url;
}

std::optional<Server> serverOf(std::string_view reference, std::string_view base) {
  const UrlParts parts(curl_url(), curl_url_cleanup);
  // A reference is read against its base, as a browser would read a link.
  if (!base.empty() &&
      curl_url_set(parts.get(), CURLUPART_URL, std::string(base).c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  if (curl_url_set(parts.get(), CURLUPART_URL, std::string(reference).c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  auto scheme = partOf(parts, CURLUPART_SCHEME);
  auto host = partOf(parts, CURLUPART_HOST);
  auto port = partOf(parts, CURLUPART_PORT);
  if (!scheme || !host || !port) return std::nullopt;
  return Server{std::move(*scheme), std::move(*host), std::move(*port)};
}

std::string formEncode(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // The equals sign makes the body non-empty even after a field with empty name and value.
    if (!body.empty()) body += '&';
    appendFormText(body, name);
    body += '=';
    appendFormText(body, value);
  }
  return body;
}

}  // namespace lumora
