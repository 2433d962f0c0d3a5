# Writes FOLDER/sw.js, the service worker of the page in FOLDER, from src/app/web/sw.js.in: the
# page's files with the SHA-256 of each, and the build's name, a hash of them all. Run after
# every link of the page:  cmake -DFOLDER=build/web -P cmake/ServiceWorker.cmake
if(NOT FOLDER)
  message(FATAL_ERROR "FOLDER (the page's folder) is not given")
endif()
set(page_files mistmarket.html mistmarket.js mistmarket.wasm mistmarket.data
  manifest.webmanifest icon-192.png icon-512.png icon-180.png)
set(entries "")
set(all "")
foreach(name IN LISTS page_files)
  if(NOT EXISTS ${FOLDER}/${name})
    message(FATAL_ERROR "${FOLDER}/${name} is missing: the page is not complete")
  endif()
  file(SHA256 ${FOLDER}/${name} hash)
  string(APPEND entries "  '${name}': '${hash}',\n")
  string(APPEND all "${name} ${hash}\n")
endforeach()
string(SHA256 build "${all}")
string(SUBSTRING ${build} 0 16 BUILD_ID)
set(PAGE_FILES "{\n${entries}}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/../src/app/web/sw.js.in ${FOLDER}/sw.js @ONLY)
