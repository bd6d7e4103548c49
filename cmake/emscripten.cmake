# The page's toolchain: emcc's own optimiser, a Node program, needs Debian's
# JavaScript modules; and the page is made from the node modules of
# package-lock.json (web/moduli: npm ci, when they are not there yet).
if(NOT EMSCRIPTEN)
  return()
endif()
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
# The system catches a refused allocation (std::bad_alloc), which this
# toolchain would otherwise let through; memory grows as the network does.
# Link-time optimisation: without it every call that might throw, in a
# function with something to clean up, goes out through JavaScript (how this
# toolchain's exceptions work) and is set aside at every wait too (ASYNCIFY),
# and the route check took twice as long.
# WebAssembly's 128-bit vectors (Chromium and Node 20 have them) for the
# route check's scan (percorsi/scansione.cpp); the link too asks for them,
# as the code is generated there.
add_compile_options(-fexceptions -flto -msimd128)
add_link_options(-fexceptions -flto -msimd128 -sALLOW_MEMORY_GROWTH=1)
find_program(CIELOVIA_NPM npm REQUIRED)
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/web/moduli COMMAND_ERROR_IS_FATAL ANY)
# The program waits for a key or a line as a blocking read does, while the
# page goes on: ASYNCIFY sets its stack aside at each wait. The page's
# program and the benchmark built for the page (bench/) alike.
set(CIELOVIA_OPZIONI_PAGINA -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536)
