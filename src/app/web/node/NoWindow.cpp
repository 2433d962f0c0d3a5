// The headless game under Node, which runs the scenario tests on the web build's code: there is
// no window to open.
#include <cstdio>

#include "app/window/WindowRun.h"

int RunWindow(const CommandLine&) {
  std::fputs("mistmarket: this build plays only --headless\n", stderr);
  return 2;
}
