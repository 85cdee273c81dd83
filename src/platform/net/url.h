#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumora {

/// The address of the file `path` below `base`, which ends with "/". The path is percent-encoded,
/// so nothing in it can become a query, a fragment or another path.
std::string urlOf(std::string_view base, std::string_view path);

/// What an address leads to, in lower case; the port is spelled out even where it goes unsaid.
struct Server {
  std::string scheme;
  std::string host;
  std::string port;

  bool operator==(const Server&) const = default;
};

/// The server of `reference`, which may be relative to the address `base`; nothing when it is no
/// address.
std::optional<Server> serverOf(std::string_view reference, std::string_view base = {});

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// The fields, in their order, as an application/x-www-form-urlencoded body.
std::string formEncode(const FormFields& fields);

}  // namespace lumora
