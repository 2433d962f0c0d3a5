# The phone browser build's targets (included by src/CMakeLists.txt after its layers): the same
# renderer and sound as the window build, over the page's canvas, WebGL2 and audio.
set(src ${PROJECT_SOURCE_DIR}/src)

# Sound: Emscripten's OpenAL over the browser's audio.
target_link_libraries(sound INTERFACE -lopenal)
target_link_options(render INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

# The content packed with the page (mistmarket.data), the labels' font among it.
set(content ${CMAKE_BINARY_DIR}/content)
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
add_custom_command(OUTPUT ${content}/stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${content}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${content}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${content}/README.md
  COMMAND ${CMAKE_COMMAND} -E make_directory ${content}/Fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${MISTMARKET_FONT} ${content}/Fonts/DejaVuSans.ttf
  COMMAND ${CMAKE_COMMAND} -E touch ${content}/stamp
  DEPENDS ${content_files} ${MISTMARKET_FONT})
add_custom_target(web_content DEPENDS ${content}/stamp)

# The home-screen icons, painted from the game's mark by a small tool run under Node.
add_executable(mistmarket_icons ${src}/app/web/icons/MakeIcons.cpp)
target_link_libraries(mistmarket_icons PRIVATE art)
target_link_options(mistmarket_icons PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1)
set(icons ${CMAKE_BINARY_DIR}/icons)
set(icon_files ${icons}/icon-192.png ${icons}/icon-512.png ${icons}/icon-180.png)
find_program(NODE node REQUIRED)
add_custom_command(OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icons}
  COMMAND ${NODE} --no-experimental-fetch $<TARGET_FILE:mistmarket_icons> ${icons}
  DEPENDS mistmarket_icons)
add_custom_target(web_icons DEPENDS ${icon_files})

# The sprites, painted once here into the file the page reads at start (the page has no thread
# to paint them on while its canvas opens); made again whenever the art changes.
add_executable(mistmarket_bake_sprites ${src}/app/bake/BakeSprites.cpp)
target_link_libraries(mistmarket_bake_sprites PRIVATE art)
target_link_options(mistmarket_bake_sprites PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node
  -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
set(baked ${CMAKE_BINARY_DIR}/baked)
add_custom_command(OUTPUT ${baked}/sprites.atlas
  COMMAND ${CMAKE_COMMAND} -E make_directory ${baked}
  COMMAND ${NODE} --no-experimental-fetch $<TARGET_FILE:mistmarket_bake_sprites>
    ${baked}/sprites.atlas
  DEPENDS mistmarket_bake_sprites)
add_custom_target(web_baked DEPENDS ${baked}/sprites.atlas)

# A page in its folder: mistmarket.html with its .js, .wasm and .data, the web app manifest, the
# icons and the service worker that keeps them all for offline starts (its cache named by the
# hash of these files, written after every link).
function(mistmarket_web_page target folder)
  add_executable(${target} ${src}/app/web/WebMain.cpp ${ARGN})
  target_link_libraries(${target} PRIVATE web)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME mistmarket SUFFIX ".html"
    RUNTIME_OUTPUT_DIRECTORY ${folder})
  add_dependencies(${target} web_content web_icons web_baked)
  set(page_files ${src}/app/web/shell.html ${src}/app/web/storage.js ${src}/app/web/page.js
    ${src}/engine/platform/web/browser.js ${content}/stamp ${src}/app/web/manifest.webmanifest
    ${src}/app/web/sw.js.in ${PROJECT_SOURCE_DIR}/cmake/ServiceWorker.cmake ${icon_files}
    ${baked}/sprites.atlas)
  set_target_properties(${target} PROPERTIES LINK_DEPENDS "${page_files}")
  target_link_options(${target} PRIVATE
    "SHELL:--preload-file ${content}@/assets"
    "SHELL:--preload-file ${baked}/sprites.atlas@/assets/Baked/sprites.atlas"
    "SHELL:--exclude-file ${content}/stamp"
    "SHELL:--shell-file ${src}/app/web/shell.html"
    "SHELL:--pre-js ${src}/app/web/storage.js"
    "SHELL:--js-library ${src}/app/web/page.js"
    "SHELL:--js-library ${src}/engine/platform/web/browser.js"
    -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web
    -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${src}/app/web/manifest.webmanifest ${icon_files} ${folder}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -P ${PROJECT_SOURCE_DIR}/cmake/ServiceWorker.cmake
    VERBATIM)
endfunction()

# The page players load, and beside it (test-page/) the same page with the hooks its browser
# tests read: the players' page exports none of them.
mistmarket_web_page(mistmarket ${CMAKE_BINARY_DIR})
mistmarket_web_page(mistmarket_test_page ${CMAKE_BINARY_DIR}/test-page
  ${src}/app/web/test/WebTestHooks.cpp)

# The headless game and its script driver under Node, on the real file system: the scenario
# tests run on the web build's code with it (tests/web).
add_executable(mistmarket_headless ${src}/app/main.cpp ${src}/app/web/node/NoWindow.cpp)
target_link_libraries(mistmarket_headless PRIVATE driver window)
set_target_properties(mistmarket_headless PROPERTIES SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
  LINK_DEPENDS "${src}/app/web/node/node.js;${src}/engine/platform/web/browser.js")
target_link_options(mistmarket_headless PRIVATE
  "SHELL:--pre-js ${src}/app/web/node/node.js"
  "SHELL:--js-library ${src}/engine/platform/web/browser.js"
  -sNODERAWFS=1
  -sENVIRONMENT=node
  -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1)
