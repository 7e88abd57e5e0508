// Entry point of qel: sets up the console and runs the main program.
#include "general/console.h"
#include "system/stop.h"

int main() {
  qel::initsio();
  qel::sys::stoprun("", 0);
}
