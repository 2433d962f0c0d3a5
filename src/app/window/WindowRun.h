#pragma once
#include "app/CommandLine.h"

// Runs the game in its window: played with the mouse or a finger, or driven by --script at the
// driver's fixed 60 frames a second with every frame drawn. Returns the exit status (as the
// headless run does; 1 when no window can be opened).
int RunWindow(const CommandLine& line);
