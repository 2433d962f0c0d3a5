// The game's entry point: the window, or with --headless the build that needs no display.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/window/WindowRun.h"

int main(int argc, char** argv) {
  std::string error;
  std::optional<CommandLine> line = ParseCommandLine(argc, argv, error);
  if (!line) {
    std::fprintf(stderr, "mistmarket: %s\n%s", error.c_str(), UsageText().c_str());
    return 2;
  }
  if (line->help) {
    std::fputs(UsageText(true).c_str(), stdout);
    return 0;
  }
  if (line->version) {
    std::puts(VersionText().c_str());
    return 0;
  }
  if (!line->headless) return RunWindow(*line);
  return RunHeadless(*line);
}
