# The SDL2 front end as its own static library: window, the display list's executor, text,
# shapes, icon rasterising, sound output.
# Included from app/ninesquare/CMakeLists.txt (the core never links SDL).
include_guard(GLOBAL)

find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(Fontconfig REQUIRED)

file(GLOB NINESQUARE_SDL_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/platform/sdl/*.cpp")
add_library(ninesquare_sdl STATIC ${NINESQUARE_SDL_SOURCES})
target_link_libraries(ninesquare_sdl PUBLIC ninesquare_core ninesquare_sqlite SDL2::SDL2 SDL2_ttf::SDL2_ttf
                      SDL2_image::SDL2_image Fontconfig::Fontconfig)
ninesquare_flags(ninesquare_sdl)
