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
    std::fprintf(stderr, "mistmarket: %s\n%s", error.c_str(), UsageText());
    return 2;
  }
  if (!line->headless) return RunWindow(*line);
  return RunHeadless(*line);
}
