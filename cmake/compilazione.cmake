# How the project's own code is compiled: its warnings (errors with
# CIELOVIA_WERROR), the sanitizers of CIELOVIA_SANITIZE, the fuzzer's
# coverage, and the hardening of optimised ELF builds.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
if(CIELOVIA_WERROR)
  add_compile_options(-Werror)
endif()
if(CIELOVIA_SANITIZE)
  list(JOIN CIELOVIA_SANITIZE "," sanitizzatori)
  add_compile_options(-fsanitize=${sanitizzatori} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${sanitizzatori} -fno-sanitize-recover=all)
endif()
if(CIELOVIA_FUZZ)
  # Coverage for libFuzzer and the sanitizers everywhere; the fuzz target
  # alone links libFuzzer (fuzz/CMakeLists.txt).
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(NOT WIN32 AND NOT EMSCRIPTEN AND NOT CIELOVIA_SANITIZE AND NOT CIELOVIA_FUZZ)
  # Optimised ELF builds are hardened as Debian builds its packages: checked
  # buffer functions, stack guards, position-independent executables, and
  # relocations resolved at start-up and then made read-only. Everything is
  # compiled for an executable (-fPIE), the static libraries too: as shared
  # code (-fPIC, what POSITION_INDEPENDENT_CODE gives them) the heap's
  # functions could no longer be inlined into the hop distances, and the
  # route check lost a twentieth of its speed.
  set(ottimizzato "$<CONFIG:Release,RelWithDebInfo>")
  add_compile_options("$<${ottimizzato}:-D_FORTIFY_SOURCE=2;-fstack-protector-strong;-fPIE>")
  add_link_options("$<${ottimizzato}:-pie;LINKER:-z,relro,-z,now>")
endif()
