#pragma once
#include "app/CommandLine.h"

// Runs the game with no window from a script (or standard input); returns the exit status:
// 0 when every command succeeded, 1 otherwise.
int RunHeadless(const CommandLine& line);
