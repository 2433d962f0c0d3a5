#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessPlatform.h"
#include "engine/platform/AtomicFile.h"
#include "state/SaveData.h"
#include "state/SaveJson.h"

// A scene holding one save store over a scratch data folder, removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "mistmarket-save-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    platform_ = std::make_unique<HeadlessPlatform>(
        HeadlessPlatformOptions{.dataDir = folder_, .prefsInMemory = true});
    engine_ = std::make_unique<Engine>(platform_->platform());
    engine_->RegisterScene("MainScene",
                           [](Scene& s) { s.CreateObject("Store")->AddComponent<SaveData>(); });
    engine_->LoadSceneNow("MainScene");
    store_ = engine_->scene()->FindObjectOfType<SaveData>();
  }
  ~BenchStore() {
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

  SaveData& store() { return *store_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Engine> engine_;
  SaveData* store_ = nullptr;
};

static std::string Uuid(int i) {
  std::string id = "00000000-7c8d-4e9f-a0b1-c2d3e4f50617";
  const std::string n = std::to_string(i);
  id.replace(8 - n.size(), n.size(), n);
  return id;
}

// A game some hours in: a few dozen entries on the shelves, contracts, sellers, statistics.
static SaveGame Typical() {
  SaveGame g;
  for (int i = 0; i < 20; ++i)
    g.liquids.emplace_back(Uuid(i), "MangoIce" + std::to_string(i % 6), 120 + i);
  for (int i = 0; i < 15; ++i)
    g.vapes.emplace_back(Uuid(100 + i), "PodX" + std::to_string(i % 5), 400 + i);
  g.organizationsSaves = {OrganizationsSave("Cloud"), OrganizationsSave("Drip"),
                          OrganizationsSave("Coil")};
  for (const char* key : {"Anna", "Boris", "Vera", "Oleg"}) g.characterSaves.emplace_back(key);
  g.characterSaves[2].isSelect = true;
  g.flyLiquid = {1200, 38, 61};
  g.clicker = {340, 5100, 12.625f, 28, 44};
  g.elusive = {91, 870, 47.5f, 30};
  g.money = 152340;
  g.rutation = -15;
  g.sound = g.music = g.vibration = true;
  g.amountAdsCheck = 3;
  g.isPromt = true;
  return g;
}

// 10,000 stock entries: far more than a shelf shows, the size a long game could reach.
static SaveGame Large() {
  SaveGame g = Typical();
  g.liquids.clear();
  g.vapes.clear();
  for (int i = 0; i < 6000; ++i)
    g.liquids.emplace_back(Uuid(i), "MangoIce" + std::to_string(i % 6), 120);
  for (int i = 0; i < 4000; ++i)
    g.vapes.emplace_back(Uuid(10000 + i), "PodX" + std::to_string(i % 5), 400);
  return g;
}

static SaveGame Record(std::int64_t which) {
  return which == 0 ? Typical() : Large();
}

// Arg 0: the typical record; 1: 10,000 entries.
static void BM_Save(benchmark::State& state) {
  BenchStore bench;
  bench.store().saveGames = Record(state.range(0));
  for (auto _ : state) {
    if (!bench.store().Save()) state.SkipWithError("the save failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(
                                                   SaveGameToJson(bench.store().saveGames).size()));
}
BENCHMARK(BM_Save)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// What a save cannot do without: the atomic replace of the same bytes, with no serialising and
// no backup.
static void BM_BareReplace(benchmark::State& state) {
  BenchStore bench;
  const std::string bytes = SaveGameToJson(Record(state.range(0)));
  const std::filesystem::path path = bench.folder() / "bare.json";
  for (auto _ : state) {
    if (WriteFileAtomically(path, bytes)) state.SkipWithError("the write failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_BareReplace)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The two above, taken in turns in one loop, so that a disk that is slower at one moment than at
// another does not tip the comparison: save_ms / bare_ms is the cost of serialising and the backup.
static void BM_SaveAgainstBareReplace(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  BenchStore bench;
  bench.store().saveGames = Record(state.range(0));
  const std::string bytes = SaveGameToJson(bench.store().saveGames);
  const std::filesystem::path path = bench.folder() / "bare.json";
  Clock::duration save{}, bare{};
  bool saveFirst = true;  // the order alternates, so that neither always follows the other
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn) {
      const Clock::time_point start = Clock::now();
      if ((turn == 0) == saveFirst) {
        if (!bench.store().Save()) state.SkipWithError("the save failed");
        save += Clock::now() - start;
      } else {
        if (WriteFileAtomically(path, bytes)) state.SkipWithError("the write failed");
        bare += Clock::now() - start;
      }
    }
    saveFirst = !saveFirst;
  }
  const double saveMs = std::chrono::duration<double, std::milli>(save).count();
  const double bareMs = std::chrono::duration<double, std::milli>(bare).count();
  state.counters["save_ms"] = benchmark::Counter(saveMs, benchmark::Counter::kAvgIterations);
  state.counters["bare_ms"] = benchmark::Counter(bareMs, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = bareMs > 0 ? saveMs / bareMs : 0;
}
BENCHMARK(BM_SaveAgainstBareReplace)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Into a buffer kept from one call to the next, as the store does.
static void BM_Serialise(benchmark::State& state) {
  const SaveGame record = Record(state.range(0));
  std::string buffer;
  std::size_t size = 0;
  for (auto _ : state) {
    size = WriteSaveGameJson(record, buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_Serialise)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

static void BM_Load(benchmark::State& state) {
  BenchStore bench;
  const SaveGame record = Record(state.range(0));
  bench.store().saveGames = record;
  bench.store().Save();
  for (auto _ : state) {
    if (!bench.store().Load()) state.SkipWithError("the load failed");
  }
  if (!(bench.store().saveGames == record)) state.SkipWithError("the load read another record");
}
BENCHMARK(BM_Load)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);
