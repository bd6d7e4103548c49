// For cppcheck alone, which knows no Emscripten header: the mark that keeps
// a function of the page's program for the page to call.
#define EMSCRIPTEN_KEEPALIVE
