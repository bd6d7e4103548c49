# GoogleTest for the tests. Where they run on another platform (the Windows
# build's under Wine, the page's under Node) it is built from Debian's
# sources with the same toolchain, no build of it for them being packaged,
# and added before the project's own warnings, which are not its own;
# elsewhere it is the system's.
if(NOT CIELOVIA_TESTS)
  return()
endif()
if(CIELOVIA_WINE_CROSS OR EMSCRIPTEN)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  if(EMSCRIPTEN)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)  # a page has one thread
  endif()
  set(CIELOVIA_GOOGLETEST /usr/src/googletest CACHE PATH "GoogleTest's sources")
  add_subdirectory(${CIELOVIA_GOOGLETEST} googletest EXCLUDE_FROM_ALL SYSTEM)
  return()
endif()
find_package(GTest CONFIG QUIET)
if(NOT GTest_FOUND)
  find_package(GTest QUIET)
endif()
if(NOT GTest_FOUND)
  message(FATAL_ERROR
    "GoogleTest was not found. On Debian install it with: apt-get install -y libgtest-dev "
    "(or configure with -DCIELOVIA_TESTS=OFF to build only the program).")
endif()
