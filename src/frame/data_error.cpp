/*
 * Fetches required members of data files, throwing a DataError that names file and key, and
 * reports such errors to the log and the pupil.
 */
#include "frame/data_error.h"

#include "frame/screen.h"
#include "platform/core/log.h"

namespace lumora {

std::string requireText(const Variant& map, const char* key, const std::string& file) {
  const Variant& value = map[key];
  // Numbers pass too, and come back as text.
  if (!value.isString() && !value.isNumber()) throw DataError(file, key);
  return value.asString();
}

const VariantList& requireList(const Variant& map, const char* key, const std::string& file) {
  const Variant& value = map[key];
  if (!value.isList()) throw DataError(file, key);
  return value.asList();
}

void reportBadData(const DataError& error) {
  debugLog("bad data: %s", error.what());
  showMessage("Data soal tidak dapat dibaca.", "Perhatian");
}

}  // namespace lumora
