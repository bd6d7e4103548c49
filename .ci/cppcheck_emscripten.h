// For cppcheck alone, which knows no Emscripten header: a function written in
// JavaScript for the page is, to the C++ around it, the declaration of a
// function, and its script is not C++ to check.
#define EM_JS(ret, name, params, ...) ret name params;
#define EM_ASYNC_JS(ret, name, params, ...) ret name params;
