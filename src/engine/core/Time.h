#pragma once

// Scene time: advanced by the engine, one frame at a time.
// timeScale stretches scene time: 0 freezes the game (behind an advert, in a pause menu) while
// unscaled time, and what runs on it, goes on.
struct Time {
  double time = 0;          // scene seconds since the engine started, summed from frame lengths
  float deltaTime = 0;      // scene length of the current frame (the fixed step in FixedUpdate)
  float timeScale = 1;      // scene seconds a real second; 0 or more
  double unscaledTime = 0;  // real seconds of frames, summed (not capped like scene time)
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;  // time of the last fixed step
  long long frameCount = 0;
};
