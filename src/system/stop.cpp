// Ending the run: trailer of an open plot file, every unit flushed and closed.
#include "system/stop.h"

#include <cstdlib>
#include <string>

#include "system/units.h"

namespace qel::sys {
namespace {
stophook plot_hook = nullptr;
exithandler exit_handler = nullptr;
}  // namespace

void setplotstophook(stophook h) { plot_hook = h; }
void setexithandler(exithandler h) { exit_handler = h; }

void stoprun(std::string_view cause, int status) {
  if (!cause.empty()) uwriteline(stdout_unit, " " + std::string(cause));
  if (plot_hook) {
    stophook h = plot_hook;
    plot_hook = nullptr;  // a fault inside the hook must not come back here
    h();
  }
  uflushall();
  ucloseall();
  if (exit_handler) exit_handler(status);
  std::exit(status);
}

}  // namespace qel::sys
