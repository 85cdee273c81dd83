/*
 * Parses both manifests and compares their version strings for plain equality, with no notion of
 * newer or older.
 */
#include "practice/update_offer.h"

#include "platform/core/log.h"
#include "platform/storage/json.h"

namespace lumora {

std::optional<UpdateOffer> findUpdate(std::string_view remoteManifest,
                                      const std::optional<std::string>& localManifest) {
  // A manifest that does not parse becomes an empty Variant, so it leaves at the same check as one
  // without a version.
  const Variant remote = parseJson(remoteManifest).value_or(Variant());
  if (!remote["version"].isString()) return std::nullopt;

  UpdateOffer offer{remote["version"].asString(), {}, std::string(remoteManifest)};
  for (const Variant& change : remote["detail"].asList()) {
    offer.detail += "- " + change.asString() + "\n";
  }
  debugLog("detail: %s", offer.detail.c_str());

  std::string localVersion;
  if (localManifest) {
    const Variant local = parseJson(*localManifest).value_or(Variant());
    // A local manifest without a readable version ends the search, whereas an absent one leaves
    // localVersion empty, so a server version such as "3" differs and is offered.
    if (!local["version"].isString()) return std::nullopt;
    localVersion = local["version"].asString();
    debugLog("version local : %s", localVersion.c_str());
  }
  if (offer.version == localVersion) return std::nullopt;
  return offer;
}

}  // namespace lumora
