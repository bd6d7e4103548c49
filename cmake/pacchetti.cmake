# The packages, made by CPack in a build folder: on Linux the Debian package
# (`cpack -G DEB`), both programs and their manual pages, in English and in
# Italian, the libraries they need found by dpkg-shlibdeps; for Windows the
# ZIP (`cpack -G ZIP`), both programs side by side with the page.
set(CPACK_PACKAGE_NAME cielovia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "CIELOVIA project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive simulation of a world network of air routes")
# The extended description of the package, under its summary line.
set(CPACK_PACKAGE_DESCRIPTION [[CIELOVIA keeps a network of hubs and local airports in memory and lets
its user add and remove airports and links from a menu in Italian. After
every change a route check runs Dijkstra's algorithm from every airport and
links hubs wherever an airport lies more than four legs away.
cielovia-rete draws the network of a session's listing with Graphviz.]])
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "CIELOVIA authors <cielovia@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS graphviz)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)

if(EMSCRIPTEN)
  # The fingerprint of the sources the page was made from, beside it, at
  # every build of it: the Windows ZIP checks it (cmake/impronta.cmake).
  add_custom_target(impronta_pagina ALL
    COMMAND ${CMAKE_COMMAND} -DSORGENTI=${PROJECT_SOURCE_DIR} -DIMPRONTA=${CIELOVIA_PAGINA}.impronta
            -P ${PROJECT_SOURCE_DIR}/cmake/impronta.cmake
    COMMENT "The sources of the page: ${CIELOVIA_PAGINA}.impronta"
    VERBATIM)
  add_dependencies(impronta_pagina pagina)
endif()

if(WIN32)
  # The Windows ZIP: both programs side by side, with the licence, a short
  # text for Windows users (LEGGIMI.txt, with Windows' line ends), the README
  # and the page, which a double-click opens in the browser. The page is the
  # web build's of this tree (cmake --workflow --preset web), and it must be
  # made from the sources as they are: the ZIP is not made without it, nor
  # with a page of other sources.
  configure_file(${PROJECT_SOURCE_DIR}/pacchetto/LEGGIMI.txt LEGGIMI.txt @ONLY
                 NEWLINE_STYLE CRLF)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
          ${PROJECT_BINARY_DIR}/LEGGIMI.txt DESTINATION .)
  set(CIELOVIA_PAGINA_WEB ${PROJECT_SOURCE_DIR}/build/web/cielovia.html CACHE FILEPATH
      "The page that the Windows ZIP holds, made by the web build of the same sources")
  install(CODE "
    set(SORGENTI [[${PROJECT_SOURCE_DIR}]])
    set(PAGINA [[${CIELOVIA_PAGINA_WEB}]])
    include([[${PROJECT_SOURCE_DIR}/cmake/impronta.cmake]])")
  install(FILES ${CIELOVIA_PAGINA_WEB} DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x86_64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)
