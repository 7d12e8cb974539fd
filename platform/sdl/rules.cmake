# The SDL2 front end as its own static library: window, renderer, text, shapes, icons, sound.
# Included from app/ninesquare/CMakeLists.txt (the core never links SDL).
include_guard(GLOBAL)

find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(Fontconfig REQUIRED)

file(GLOB NINESQUARE_ICONS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/icons/*.svg")
set(NINESQUARE_ICONS_CPP "${CMAKE_BINARY_DIR}/generated/icons_data.cpp")
add_custom_command(
  OUTPUT "${NINESQUARE_ICONS_CPP}"
  COMMAND ${CMAKE_COMMAND} -DICON_DIR=${CMAKE_SOURCE_DIR}/data/icons -DOUT=${NINESQUARE_ICONS_CPP}
          -P ${CMAKE_SOURCE_DIR}/platform/sdl/embed_icons.cmake
  DEPENDS ${NINESQUARE_ICONS} "${CMAKE_SOURCE_DIR}/platform/sdl/embed_icons.cmake"
  COMMENT "Embedding the SVG icons")

file(GLOB NINESQUARE_SDL_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/platform/sdl/*.cpp")
add_library(ninesquare_sdl STATIC ${NINESQUARE_SDL_SOURCES} "${NINESQUARE_ICONS_CPP}")
target_link_libraries(ninesquare_sdl PUBLIC ninesquare_core SDL2::SDL2 SDL2_ttf::SDL2_ttf
                      SDL2_image::SDL2_image Fontconfig::Fontconfig)
ninesquare_flags(ninesquare_sdl)
