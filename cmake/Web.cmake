# The phone browser build (Emscripten): the libraries the desktop build finds as packages.

# Box2D: built from Debian's source package into this build folder, once.
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-box2d-web ${CMAKE_BINARY_DIR}
  RESULT_VARIABLE box2d_result)
if(NOT box2d_result EQUAL 0)
  message(FATAL_ERROR "Box2D for the web build could not be made (scripts/build-box2d-web)")
endif()
find_package(box2d CONFIG REQUIRED PATHS ${CMAKE_BINARY_DIR}/box2d/prefix
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)

# Header-only Debian libraries, each seen through a link of a staged folder: all of /usr/include
# would bring the build machine's own C library headers in front of Emscripten's.
set(staged ${CMAKE_BINARY_DIR}/staged/include)
file(MAKE_DIRECTORY ${staged})
foreach(pair nlohmann:/usr/include/nlohmann glm:/usr/include/glm stb:/usr/include/stb
             fast_float:/usr/include/fast_float dragonbox:/usr/include/dragonbox-1.1.3/dragonbox)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 name)
  list(GET pair 1 target)
  if(NOT EXISTS ${target})
    message(FATAL_ERROR "${target} is missing: run scripts/install-deps")
  endif()
  if(NOT EXISTS ${staged}/${name})
    file(CREATE_LINK ${target} ${staged}/${name} SYMBOLIC)
  endif()
endforeach()
foreach(lib nlohmann_json::nlohmann_json glm::glm dragonbox::dragonbox)
  add_library(${lib} INTERFACE IMPORTED)
  set_target_properties(${lib} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${staged})
endforeach()

# Exceptions are off by default in Emscripten; the engine's callback guard needs them. Every file
# sees the float charconv that this libc++ lacks.
# This libc++ has its coroutines only as std::experimental, which Clang 14 calls deprecated.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine
  "SHELL:-include ${PROJECT_SOURCE_DIR}/src/engine/compat/FloatCharconv.h")
add_link_options(-fexceptions)
