#pragma once

#include <stdexcept>
#include <string>

#include "platform/storage/variant.h"

namespace lumora {

/// A data file lacks what a screen needs.
class DataError : public std::runtime_error {
 public:
  DataError(const std::string& file, const std::string& key)
      : std::runtime_error(file + ": cannot read \"" + key + "\"") {}
};

/// For the readers of data files: the member `key` of a map in `file`, or a DataError.
std::string requireText(const Variant& map, const char* key, const std::string& file);
const VariantList& requireList(const Variant& map, const char* key, const std::string& file);

/// Logs the file and the key, and tells the pupil.
void reportBadData(const DataError& error);

}  // namespace lumora
