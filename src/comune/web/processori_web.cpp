#include "comune/processori.h"

// A page gets one thread: threads would need shared memory, which a page
// opened from a file is never given. The route check then runs on the
// calling thread and makes none.
int ProcessoriDisponibili() { return 1; }
