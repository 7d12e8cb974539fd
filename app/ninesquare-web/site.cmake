# Lays out the served folder beside the linked .js and .wasm: the page, the manifest, the app
# icon as PNG at 192 and 512, and the service worker, whose cache name is a hash of every file it
# serves, so a changed game is a new version. The game's own icons are inside the module.
file(COPY ${SRC}/index.html ${SRC}/manifest.webmanifest DESTINATION ${SITE})
file(REMOVE_RECURSE ${SITE}/icons)
foreach(size 192 512)
  if(NOT EXISTS ${SITE}/icon-${size}.png OR ${SRC}/app-icon.svg IS_NEWER_THAN ${SITE}/icon-${size}.png)
    execute_process(COMMAND ${RSVG} -w ${size} -h ${size} -o ${SITE}/icon-${size}.png ${SRC}/app-icon.svg
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "rsvg-convert could not draw the app icon")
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
