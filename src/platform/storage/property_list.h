#pragma once

#include <optional>
#include <string_view>

#include "platform/storage/variant.h"

namespace lumora {

/// Reads an XML property list. Nothing comes of a text that is not well formed, is nested
/// absurdly deep, or is no property list. Dates and binary data are kept as their text, and so is
/// a number that is none.
std::optional<Variant> parsePropertyList(std::string_view text);

}  // namespace lumora
