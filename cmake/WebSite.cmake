# Puts the web game's site together (run by the build as a script, cmake -P): the page, its script, WebAssembly,
# packed assets and icons in SITE; the page and the service worker stamped with the build's version (a digest of
# every file) and the files' sizes and digests; every file but the pictures beside its .gz, and its .br when
# BROTLI names Debian's brotli.
# Variables: SITE, WEB (src/platform/web), BUILT (where the linker wrote index.*), ICONS, GZIP, BROTLI, ZOPFLI.

file(REMOVE_RECURSE "${SITE}")
file(MAKE_DIRECTORY "${SITE}")
foreach(f index.js index.wasm index.data)
  file(COPY "${BUILT}/${f}" DESTINATION "${SITE}")
endforeach()
file(GLOB _icons "${ICONS}/*.png")
file(COPY ${_icons} "${WEB}/manifest.webmanifest" DESTINATION "${SITE}")

set(_types_js "text/javascript")
set(_types_wasm "application/wasm")
set(_types_data "application/octet-stream")
set(_types_png "image/png")
set(_types_webmanifest "application/manifest+json")
set(_types_html "text/html; charset=utf-8")

# The page: the sizes its loading bar counts, and the version.
set(_digests "")
foreach(f index.js index.wasm index.data manifest.webmanifest ${_icons})
  get_filename_component(_name "${f}" NAME)
  file(SHA256 "${SITE}/${_name}" _sum)
  string(APPEND _digests "${_name}=${_sum};")
endforeach()
string(SHA256 _version "${_digests}")
string(SUBSTRING "${_version}" 0 16 _version)
set(_sizes "{")
foreach(f index.js index.wasm index.data)
  file(SIZE "${SITE}/${f}" _size)
  string(APPEND _sizes "\"${f}\": ${_size}, ")
endforeach()
string(REGEX REPLACE ", $" "}" _sizes "${_sizes}")
file(READ "${WEB}/index.html" _page)
string(REPLACE "@SNAKE_VERSION@" "${_version}" _page "${_page}")
string(REPLACE "@SNAKE_SIZES@" "${_sizes}" _page "${_page}")
file(WRITE "${SITE}/index.html" "${_page}")

# The service worker: every file of the site with its digest and type.
set(_list "[")
foreach(f index.html index.js index.wasm index.data manifest.webmanifest ${_icons})
  get_filename_component(_name "${f}" NAME)
  get_filename_component(_ext "${f}" LAST_EXT)
  string(SUBSTRING "${_ext}" 1 -1 _ext)
  file(SHA256 "${SITE}/${_name}" _sum)
  string(APPEND _list "\n  ['${_name}', '${_sum}', '${_types_${_ext}}'],")
endforeach()
string(APPEND _list "\n]")
file(READ "${WEB}/sw.js" _worker)
string(REPLACE "@SNAKE_VERSION@" "${_version}" _worker "${_worker}")
string(REPLACE "@SNAKE_FILES@" "${_list}" _worker "${_worker}")
file(WRITE "${SITE}/sw.js" "${_worker}")

# Compressed copies for the browsers that accept them (the pictures are compressed already).
file(GLOB _all "${SITE}/*")
foreach(f IN LISTS _all)
  if(f MATCHES "\\.png$")
    continue()
  endif()
  # zopfli, where Debian's is installed, writes gzip a few per cent smaller than gzip itself: what a phone on
  # a plain http address downloads.
  if(ZOPFLI)
    execute_process(COMMAND "${ZOPFLI}" --gzip -c "${f}" OUTPUT_FILE "${f}.gz" RESULT_VARIABLE _rc)
  else()
    execute_process(COMMAND "${GZIP}" -9 -n -k -f "${f}" RESULT_VARIABLE _rc)
  endif()
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${f}")
  endif()
  if(BROTLI)
    execute_process(COMMAND "${BROTLI}" -q 11 -k -f "${f}" RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "brotli failed on ${f}")
    endif()
  endif()
endforeach()
