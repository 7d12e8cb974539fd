# What `cmake --install` puts on a desktop, and the Debian package CPack makes of it
# (scripts/package.sh): the game, its desktop entry, its icon (scalable and 64, 128, 256 px),
# its AppStream metadata and its manual page. Sources in data/package.
if(NOT NINESQUARE_WITH_SDL OR NOT TARGET ninesquare)
  return()
endif()
include(GNUInstallDirs)

# The desktop id names the entry, the metadata and the icon alike. A publisher sets their own
# reverse domain; the default uses our placeholder domain, as the store links do.
set(NINESQUARE_APP_ID "example.ninesquare.Ninesquare" CACHE STRING "desktop and AppStream id of the game")
set(NINESQUARE_HOMEPAGE "https://ninesquare.example/" CACHE STRING "the game's home page in its metadata")

set(pkg_src "${CMAKE_SOURCE_DIR}/data/package")
set(pkg_out "${CMAKE_BINARY_DIR}/package")
configure_file("${pkg_src}/ninesquare.desktop.in" "${pkg_out}/${NINESQUARE_APP_ID}.desktop" @ONLY)
configure_file("${pkg_src}/ninesquare.metainfo.xml.in" "${pkg_out}/${NINESQUARE_APP_ID}.metainfo.xml" @ONLY)
configure_file("${pkg_src}/ninesquare.6.in" "${pkg_out}/ninesquare.6" @ONLY)

# The PNG icons and the compressed manual page are made at build time.
set(pkg_icons "")
foreach(size 64 128 256)
  set(png "${pkg_out}/icons/${size}/${NINESQUARE_APP_ID}.png")
  add_custom_command(
    OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${pkg_out}/icons/${size}"
    COMMAND ninesquare-svg2png "${pkg_src}/ninesquare.svg" ${size} "${png}"
    DEPENDS ninesquare-svg2png "${pkg_src}/ninesquare.svg"
    COMMENT "Drawing the ${size} px icon")
  list(APPEND pkg_icons "${png}")
  install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
add_custom_command(
  OUTPUT "${pkg_out}/ninesquare.6.gz"
  COMMAND gzip -9nc "${pkg_out}/ninesquare.6" > "${pkg_out}/ninesquare.6.gz"
  DEPENDS "${pkg_out}/ninesquare.6"
  COMMENT "Compressing the manual page")
add_custom_target(ninesquare_package_files ALL DEPENDS ${pkg_icons} "${pkg_out}/ninesquare.6.gz")

install(TARGETS ninesquare RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${pkg_out}/${NINESQUARE_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${pkg_out}/${NINESQUARE_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${pkg_src}/ninesquare.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${NINESQUARE_APP_ID}.svg")
install(FILES "${pkg_out}/ninesquare.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "ninesquare")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${NINESQUARE_MAKER_NAME}")
set(CPACK_PACKAGE_CONTACT "${NINESQUARE_MAKER_NAME} <${NINESQUARE_CONTACT_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player Sudoku game")
set(CPACK_PACKAGE_DESCRIPTION
    "Four difficulties of 100 puzzles each, notes, undo, automatic or manual checking with five\n"
    "lives, magnifier and lamp hints, a one-hour clock, scores, levels and statistics, light and\n"
    "dark themes and eleven interface languages. The unfinished game waits for the next start.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${NINESQUARE_HOMEPAGE}")
# The libraries come from the binary's links (dpkg-shlibdeps); the fonts are found at run time
# through fontconfig, so they are named here: Latin and Cyrillic always, CJK for Chinese,
# Japanese and Korean.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
set(CPACK_STRIP_FILES ON)
include(CPack)
