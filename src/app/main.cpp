// The game's entry point. Until the window build exists, every start runs the headless build.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"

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
  if (!line->headless) {
    std::fprintf(stderr,
                 "mistmarket: the window build is not there yet; starting the headless build, "
                 "which reads driver commands from standard input.\n");
  }
  return RunHeadless(*line);
}
