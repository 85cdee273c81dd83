#include "platform/net/url.h"

namespace lumora {
namespace {

bool isAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

void appendEncoded(std::string& out, char c, std::string_view keptAsTheyAre) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  if (isAsciiLetterOrDigit(c) || keptAsTheyAre.find(c) != std::string_view::npos) {
    out += c;
    return;
  }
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

std::string formEncode(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    appendFormText(body, name);
    body += '=';
    appendFormText(body, value);
  }
  return body;
}

}  // namespace lumora
