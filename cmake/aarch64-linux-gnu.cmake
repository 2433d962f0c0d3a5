# The ARM64 build (a phone's CPU): Debian's cross compiler over a sysroot of Debian's arm64
# libraries (scripts/make-arm64-sysroot makes it, once), and qemu-aarch64 to run what it builds.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The sysroot lives in the build folder; the compiler checks' own projects are given its place.
if(NOT MISTMARKET_SYSROOT)
  set(MISTMARKET_SYSROOT ${CMAKE_BINARY_DIR}/sysroot)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MISTMARKET_SYSROOT)
# Made once; the script returns at once when the sysroot is there.
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/make-arm64-sysroot ${MISTMARKET_SYSROOT}
  RESULT_VARIABLE sysroot_result)
if(NOT sysroot_result EQUAL 0)
  message(FATAL_ERROR "the ARM64 sysroot could not be made (scripts/make-arm64-sysroot)")
endif()
set(CMAKE_SYSROOT ${MISTMARKET_SYSROOT})

# Libraries, headers and packages from the sysroot only; programs (the build's tools) from the
# build machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The tests run through the emulator, which finds the dynamic loader and libraries in the sysroot.
find_program(MISTMARKET_QEMU qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${MISTMARKET_QEMU};-L;${MISTMARKET_SYSROOT})
