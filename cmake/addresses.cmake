# Where the app reaches out to. Set any of these with -D when configuring.

function(address name default meaning)
  set(${name} "${default}" CACHE STRING "${meaning}")
  set_property(SOURCE src/frame/addresses.cpp APPEND
    PROPERTY COMPILE_DEFINITIONS "${name}=\"${${name}}\"")
endfunction()

address(LUMORA_ASSET_SERVER http://127.0.0.1:8719/assets/ "Serves newer question data")
address(LUMORA_STORE_SERVER http://127.0.0.1:8719/store/ "Serves the question packets")
address(LUMORA_SUBMISSION_SERVER http://127.0.0.1:8719/ "Takes proposed questions")
address(LUMORA_APP_PAGE https://example.org/lumora "The app's page in the app store")
address(LUMORA_PUBLISHER_PAGE https://example.org/studio-lumora "The publisher's other apps")
address(LUMORA_SOCIAL_PAGE https://example.org/suka/lumora "The page to like")
address(LUMORA_SECOND_SOCIAL_PAGE https://example.org/ikuti/lumora "The profile to follow")
address(LUMORA_MAIL lumora@example.org "Where pupils' mail goes")
address(LUMORA_PROMOTION_HOST promo.example.org "The promotion service's host")
address(LUMORA_PROMOTION_KEY d7c9a2b8f4e6a1c3b5d7e9f2a4c6b8 "The promotion service's key")
