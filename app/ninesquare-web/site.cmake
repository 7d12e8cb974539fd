# Lays out the served folder beside the linked .js and .wasm: the page, the manifest, the app
# icon as PNG at 192 and 512 (palette_png.py), and the service worker, whose cache name is a hash of every file it
# serves, so a changed game is a new version. The game's own icons are inside the module.
file(COPY ${SRC}/index.html ${SRC}/manifest.webmanifest DESTINATION ${SITE})
file(REMOVE_RECURSE ${SITE}/icons)
# Drawn by rsvg-convert, then stored with a palette (a third of the bytes; the icon has few colours).
foreach(size 192 512)
  set(png ${SITE}/icon-${size}.png)
  if(NOT EXISTS ${png} OR ${SRC}/app-icon.svg IS_NEWER_THAN ${png} OR ${PALETTE} IS_NEWER_THAN ${png})
    execute_process(COMMAND ${RSVG} -w ${size} -h ${size} -o ${png}.drawn ${SRC}/app-icon.svg
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "rsvg-convert could not draw the app icon")
    endif()
    execute_process(COMMAND ${PYTHON} ${PALETTE} ${png}.drawn ${png} RESULT_VARIABLE failed)
    file(REMOVE ${png}.drawn)
    if(failed)
      message(FATAL_ERROR "palette_png.py could not store the app icon")
    endif()
  endif()
endforeach()

set(files index.html ninesquare.js ninesquare.wasm manifest.webmanifest icon-192.png icon-512.png)
set(all "")
set(list "'./'")
foreach(f IN LISTS files)
  file(SHA256 ${SITE}/${f} h)
  string(APPEND all "${h}")
  string(APPEND list ", '${f}'")
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES "${list}")
configure_file(${SRC}/sw.js.in ${SITE}/sw.js @ONLY)
