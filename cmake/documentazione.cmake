# What an install on Linux puts beside the programs: the manual pages, in
# English and in Italian, the copyright file and the changelog; and a
# stripped install drops the compiler's version notes too.
if(WIN32 OR EMSCRIPTEN)
  return()
endif()

# A stripped install (the package, `cmake --install --strip`) also drops
# the compiler's version notes, as Debian strips its own programs.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(programma $<TARGET_FILE_NAME:cielovia> $<TARGET_FILE_NAME:cielovia-rete>)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/\${programma}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

# The manual pages and the changelog are installed compressed, as Debian
# keeps them; -n leaves the name and time out, so the bytes never change.
find_program(GZIP_PROGRAM gzip REQUIRED)
# The Italian pages, which share their names with the English ones, are
# made in a folder of their own.
set(compressi)
foreach(fonte man/cielovia.1 man/cielovia-rete.1 man/it/cielovia.1 man/it/cielovia-rete.1
        pacchetto/changelog)
  get_filename_component(nome ${fonte} NAME)
  set(cartella ${PROJECT_BINARY_DIR})
  if(fonte MATCHES "^man/it/")
    set(cartella ${PROJECT_BINARY_DIR}/it)
  endif()
  set(compresso ${cartella}/${nome}.gz)
  add_custom_command(OUTPUT ${compresso}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${cartella}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${fonte} ${cartella}/${nome}
    COMMAND ${GZIP_PROGRAM} -9nf ${cartella}/${nome}
    DEPENDS ${PROJECT_SOURCE_DIR}/${fonte} VERBATIM)
  list(APPEND compressi ${compresso})
endforeach()
add_custom_target(documentazione ALL DEPENDS ${compressi})
install(FILES ${PROJECT_BINARY_DIR}/cielovia.1.gz ${PROJECT_BINARY_DIR}/cielovia-rete.1.gz
        DESTINATION share/man/man1)
# Where man looks in an Italian locale.
install(FILES ${PROJECT_BINARY_DIR}/it/cielovia.1.gz ${PROJECT_BINARY_DIR}/it/cielovia-rete.1.gz
        DESTINATION share/man/it/man1)
install(FILES ${PROJECT_SOURCE_DIR}/pacchetto/copyright ${PROJECT_BINARY_DIR}/changelog.gz
        DESTINATION share/doc/cielovia)
