# The SVG icons of data/icons, embedded into the core as text (platform/draw/icon_sources.h).
file(GLOB NINESQUARE_ICONS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/icons/*.svg")
set(NINESQUARE_ICONS_CPP "${CMAKE_BINARY_DIR}/generated/icons_data.cpp")
add_custom_command(
  OUTPUT "${NINESQUARE_ICONS_CPP}"
  COMMAND ${CMAKE_COMMAND} -DICON_DIR=${CMAKE_SOURCE_DIR}/data/icons -DOUT=${NINESQUARE_ICONS_CPP}
          -P ${CMAKE_SOURCE_DIR}/platform/draw/embed_icons.cmake
  DEPENDS ${NINESQUARE_ICONS} "${CMAKE_SOURCE_DIR}/platform/draw/embed_icons.cmake"
  COMMENT "Embedding the SVG icons")
