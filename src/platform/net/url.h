#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumora {

/// The address of the file `path` below `base`, which ends with "/". The path is percent-encoded,
/// so nothing in it can become a query, a fragment or another path.
std::string urlOf(std::string_view base, std::string_view path);

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// The fields, in their order, as an application/x-www-form-urlencoded body.
std::string formEncode(const FormFields& fields);

}  // namespace lumora
