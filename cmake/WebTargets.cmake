# The phone browser build's targets (included by src/CMakeLists.txt after its layers): the same
# renderer and sound as the window build, over the page's canvas, WebGL2 and audio.
set(src ${PROJECT_SOURCE_DIR}/src)

# Sound: Emscripten's OpenAL over the browser's audio.
target_link_libraries(sound INTERFACE -lopenal)
target_link_options(render INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

add_executable(mistmarket ${src}/app/web/WebMain.cpp)
target_link_libraries(mistmarket PRIVATE web)
set_target_properties(mistmarket PROPERTIES SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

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
add_dependencies(mistmarket web_content)

set(page_files ${src}/app/web/shell.html ${src}/app/web/storage.js ${src}/app/web/page.js
  ${src}/engine/platform/web/browser.js ${content}/stamp)
set_target_properties(mistmarket PROPERTIES LINK_DEPENDS "${page_files}")
target_link_options(mistmarket PRIVATE
  "SHELL:--preload-file ${content}@/assets"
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
