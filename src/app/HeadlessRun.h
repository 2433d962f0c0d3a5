#pragma once
#include "app/CommandLine.h"
#include "engine/host/HeadlessPlatform.h"

// Runs the game with no window from a script (or standard input); returns the exit status:
// 0 when every command succeeded, 1 otherwise.
int RunHeadless(const CommandLine& line);

// The services of a scripted run, the same each time for one seed: the seed (printed when it comes
// from the clock), the folders a desktop start would use unless the command line names others,
// the device's language and the platform the game believes it runs on.
HeadlessPlatformOptions ScriptedRunOptions(const CommandLine& line);
