#pragma once

// The number of cores this process may run on: the machine's, less those its
// CPU affinity excludes (a process started under `taskset -c 0` gets 1).
// Never below 1.
int ProcessoriDisponibili();
