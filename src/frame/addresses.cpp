/*
 * Fills one table of addresses from build macros on the first call, then hands out the same
 * mutable object, so a replaced entry shows in later reads.
 */
#include "frame/addresses.h"

namespace lumora {

Addresses& addresses() {
  static Addresses configured{
      .assetServer = LUMORA_ASSET_SERVER,
      .store = LUMORA_STORE_SERVER,
      .submissions = LUMORA_SUBMISSION_SERVER,
      .appPage = LUMORA_APP_PAGE,
      .publisherPage = LUMORA_PUBLISHER_PAGE,
      .socialPage = LUMORA_SOCIAL_PAGE,
      .secondSocialPage = LUMORA_SECOND_SOCIAL_PAGE,
      .mail = LUMORA_MAIL,
      .promotionHost = LUMORA_PROMOTION_HOST,
      .promotionKey = LUMORA_PROMOTION_KEY,
  };
  return configured;
}

}  // namespace lumora
