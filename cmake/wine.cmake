# The Windows build's tests run under Wine: every test program through
# wine.sh, in a prefix of the build's own (never ~/.wine).
set(CIELOVIA_WINE_CROSS OFF)
if(WIN32 AND CMAKE_CROSSCOMPILING AND CIELOVIA_TESTS)
  set(CIELOVIA_WINE_CROSS ON)
  find_program(CIELOVIA_WINE NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
  find_program(CIELOVIA_WINE NAMES wine64 wine REQUIRED)
  set(CIELOVIA_PREFISSO_WINE ${CMAKE_BINARY_DIR}/wine)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine.sh.in ${CMAKE_BINARY_DIR}/wine.sh @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                 WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine.sh)
endif()
