/*
 * Opens the terminal before the session starts, and passes the session's result on as the exit
 * status.
 */
#include "comune/terminale.h"
#include "console/menu.h"

int main() {
  ApriTerminale();
  return AvviaCielovia();
}
