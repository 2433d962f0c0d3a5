#pragma once

// Scene time: advanced by the engine, one frame at a time.
struct Time {
  double time = 0;           // seconds since the engine started, summed from frame lengths
  float deltaTime = 0;       // length of the current frame
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;      // time of the last fixed step
  long long frameCount = 0;
};
