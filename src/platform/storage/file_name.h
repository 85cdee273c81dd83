#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

/// The form of a relative name in which two names that storage may take for one file are equal:
/// Unicode's full case fold, composed (NFC). The writable directory may lie on storage that
/// ignores case, or that keeps a name in one normal form whatever form it was given in, so the
/// rules that keep the writers of that directory apart compare names in this form. Storage that
/// keeps every byte only ever finds them further apart. A name that is not UTF-8 stays as it is.
std::string comparableName(std::string_view name);

/// The comparable names of the regular files below each of `roots`, relative to it, sorted and
/// each once.
std::vector<std::string> comparableNamesBelow(const std::vector<std::filesystem::path>& roots);

}  // namespace lumora
