// The floor on its own: start to the first frame and the mean frame, printed.
#include <chrono>
#include <cstdio>

#include "floor/Floor.h"

// Times a floor from before its window opens until its first frame is finished, then takes the
// mean of 6000 more frames. It returns 1 when no floor opens.
int main() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  std::unique_ptr<Floor> floor = Floor::Open();
  if (!floor) {
    std::fprintf(stderr, "floor: no window or GL ES 3 context\n");
    return 1;
  }
  floor->Frame();
  floor->Finish();
  const double first = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  constexpr int kFrames = 6000;
  const Clock::time_point frames = Clock::now();
  for (int i = 0; i < kFrames; ++i) floor->Frame();
  // Waits for draws still queued, so their cost counts in the mean.
  floor->Finish();
  const double each =
      std::chrono::duration<double, std::milli>(Clock::now() - frames).count() / kFrames;
  std::printf("floor: start to first frame %.1f ms, frame %.3f ms (%d draws)\n", first, each,
              Floor::kDraws);
  return 0;
}
