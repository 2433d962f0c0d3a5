#include <benchmark/benchmark.h>

#include "state/FormatNums.h"

// The display formats money and reputation on every refresh; a mix of short and long forms.
static void BM_FormatNum(benchmark::State& state) {
  const double values[] = {0,      7,       999,        1005,  1500,
                           999999, 1234567, 2147483647, -1500, -2147483648.0};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatNums::FormatNum(values[i]));
    i = (i + 1) % (sizeof values / sizeof values[0]);
  }
}
BENCHMARK(BM_FormatNum);
