// Runs the render benchmarks, then prints each figure beside the floor's of the same run: the
// game's start-up beside the floor's start-up, every drawn frame beside the floor's frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Prints the usual console report, keeps the time of each iteration run that had no error, and
// ends with how many times a floor figure each one took. ReportRuns fills times_ and order_ as
// results arrive and Finalize reads them after the last, so the floor may run before or after what
// is set beside it.
class FloorRatios : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Aggregates such as mean and median are left out; a name reported again keeps its first
      // place and its last time.
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.benchmark_name();
      if (!times_.count(name)) order_.push_back(name);
      // The adjusted time is per iteration in the run's own unit: 2500 us * 1e-3 is kept as 2.5.
      times_[name] = run.GetAdjustedRealTime() * Milliseconds(run.time_unit);
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nbeside the floor of this run (wall time):\n");
    for (const std::string& name : order_) {
      if (name.rfind("BM_Floor", 0) == 0 || name.rfind("BM_IdleDrawnFrameAllocations", 0) == 0)
        continue;
      // Start-up and its parts beside the floor's start-up.
      const bool startup = name.rfind("BM_Startup", 0) == 0;
      // Names must match in full, suffixes included; with the floor filtered out, its rows are
      // dropped.
      const auto floor = times_.find(startup ? "BM_FloorStartupToFirstFrame/iterations:5"
                                             : "BM_FloorFrame/manual_time");
      if (floor == times_.end() || floor->second <= 0) continue;
      std::printf("  %-70s %9.3f ms  floor %7.3f ms  %6.1fx\n", name.c_str(), times_[name],
                  floor->second, times_[name] / floor->second);
    }
  }

 private:
  static double Milliseconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond:
        return 1e-6;
      case benchmark::kMicrosecond:
        return 1e-3;
      case benchmark::kMillisecond:
        return 1;
      case benchmark::kSecond:
        return 1e3;
    }
    return 1;
  }
  std::map<std::string, double> times_;
  std::vector<std::string> order_;
};

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FloorRatios reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
