// Entry point of qel: sets up the console and runs the main program.
#include "system/stop.h"

int main() {
  qel::sys::stoprun("", 0);
}
