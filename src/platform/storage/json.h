#pragma once

#include <optional>
#include <string_view>

#include "platform/storage/variant.h"

namespace lumora {

/// Reads a JSON text. Nothing comes of one that is malformed or nested absurdly deep. A whole
/// number beyond the range of `int` becomes a float; of two members with one name the first holds.
std::optional<Variant> parseJson(std::string_view text);

}  // namespace lumora
