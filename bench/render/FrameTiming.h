#pragma once
#include <benchmark/benchmark.h>

#include <chrono>

// Times a run of frames by the wall clock up to the moment the GL has drawn the last of them:
// a swap returns before the software rasterizer has drawn, so a run timed without that wait
// counts frames that are still queued (in a short run, most of them). Needs UseManualTime().
template <class FrameFn, class WaitFn>
void TimeFrames(benchmark::State& state, FrameFn frame, WaitFn wait) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  benchmark::IterationCount done = 0;
  for (auto _ : state) {
    frame();
    if (++done == state.max_iterations) wait();
    const Clock::time_point now = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(now - last).count());
    last = now;
  }
}
