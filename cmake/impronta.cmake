# The fingerprint of the sources the page is made from: every file under
# src/, web/ and cmake/, the top-level CMake files and the node modules'
# lockfile, each by its path and its content. The web build writes it
# beside the page; the Windows ZIP takes the page only when the sources are
# still the same, so that it never holds a page of other sources.
#
# As a script (cmake -P): with IMPRONTA, writes the fingerprint of the tree
# SORGENTI into that file; with PAGINA, stops with an error unless that page
# and its fingerprint are there and the fingerprint is the tree's now.

function(impronta_sorgenti radice risultato)
  file(GLOB_RECURSE elenco LIST_DIRECTORIES false RELATIVE ${radice} ${radice}/src/*
       ${radice}/web/* ${radice}/cmake/*)
  list(APPEND elenco CMakeLists.txt CMakePresets.json package.json package-lock.json)
  list(SORT elenco)
  set(righe "")
  foreach(nome IN LISTS elenco)
    file(SHA256 ${radice}/${nome} contenuto)
    string(APPEND righe "${contenuto}  ${nome}\n")
  endforeach()
  string(SHA256 impronta "${righe}")
  set(${risultato} ${impronta} PARENT_SCOPE)
endfunction()

if(DEFINED IMPRONTA)
  impronta_sorgenti(${SORGENTI} impronta)
  file(WRITE ${IMPRONTA} "${impronta}\n")
elseif(DEFINED PAGINA)
  set(rifai "make it first, in this tree, with: cmake --workflow --preset web")
  if(NOT EXISTS ${PAGINA} OR NOT EXISTS ${PAGINA}.impronta)
    message(FATAL_ERROR "The Windows ZIP holds the page, and ${PAGINA} is not there: ${rifai}")
  endif()
  file(STRINGS ${PAGINA}.impronta fatta LIMIT_COUNT 1)
  impronta_sorgenti(${SORGENTI} impronta)
  if(NOT fatta STREQUAL impronta)
    message(FATAL_ERROR "${PAGINA} was made from other sources than these: ${rifai}")
  endif()
endif()
