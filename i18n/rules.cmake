# The text catalogue: the maker and contact address that the privacy policy and terms name.
# Set them for a published build, e.g. -DNINESQUARE_CONTACT_ADDRESS=privacy@example.com
set(NINESQUARE_MAKER_NAME "the Ninesquare team" CACHE STRING
    "Maker of the game, as the privacy policy and the terms of use name it")
set(NINESQUARE_CONTACT_ADDRESS "privacy@ninesquare.example" CACHE STRING
    "Contact address that the privacy policy and the terms of use give")

# Both land inside C string literals: refuse anything that could end or bend the literal.
foreach(setting NINESQUARE_MAKER_NAME NINESQUARE_CONTACT_ADDRESS)
  if("${${setting}}" STREQUAL "" OR "${${setting}}" MATCHES "[\"\\\\\n\r]")
    message(FATAL_ERROR "${setting} must be non-empty and hold no quote, backslash or line break")
  endif()
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/i18n/deployment.h.in
               ${CMAKE_BINARY_DIR}/generated/i18n/deployment.h @ONLY)
