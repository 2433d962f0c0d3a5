// The game's JSON reader against the two library readers that could replace it, each reading the
// text of a save of 10,000 stock entries with strict UTF-8 checks and handing every string out.
// Ours stays while neither comes within 1.5 times of it on the whole load of a save
// (BM_Load in bench/state): a library reader also needs a mapping of its events onto the record,
// which ours does as it reads.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/json/JsonReader.h"

#if __has_include(<rapidjson/reader.h>)
#include <rapidjson/reader.h>
#define MISTMARKET_HAS_RAPIDJSON 1
#endif

// The shape of a long game's save: UUIDs, product names, amounts.
static const std::string& LargeSaveText() {
  static const std::string text = [] {
    std::string t = "{\"liquids\":[";
    for (int i = 0; i < 10000; ++i) {
      if (i) t += ',';
      t += "{\"id\":\"00000000-7c8d-4e9f-a0b1-c2d3e4f";
      t += std::to_string(10000 + i);
      t += "\",\"LiquidName\":\"MangoIce";
      t += std::to_string(i % 6);
      t += "\",\"count\":120}";
    }
    t += "],\"money\":152340,\"sound\":true}";
    return t;
  }();
  return text;
}

static void BM_JsonReaderOurs(benchmark::State& state) {
  const std::string& text = LargeSaveText();
  for (auto _ : state) {
    JsonReadFailure failure;
    JsonReader in(text, failure);
    if (!in.Skip()) state.SkipWithError("the text did not read");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_JsonReaderOurs)->Unit(benchmark::kMicrosecond);

// Counts what it is handed, so that nothing is optimised away.
struct CountingSax final : nlohmann::json_sax<nlohmann::json> {
  std::size_t seen = 0;
  bool null() override { return ++seen; }
  bool boolean(bool) override { return ++seen; }
  bool number_integer(number_integer_t) override { return ++seen; }
  bool number_unsigned(number_unsigned_t) override { return ++seen; }
  bool number_float(number_float_t, const string_t&) override { return ++seen; }
  bool string(string_t& s) override { return seen += s.size(), true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_object() override { return true; }
  bool end_array() override { return true; }
  bool key(string_t& s) override { return seen += s.size(), true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }
};

static void BM_JsonReaderNlohmannSax(benchmark::State& state) {
  const std::string& text = LargeSaveText();
  for (auto _ : state) {
    CountingSax sax;
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &sax)) {
      state.SkipWithError("the text did not read");
    }
    benchmark::DoNotOptimize(sax.seen);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_JsonReaderNlohmannSax)->Unit(benchmark::kMicrosecond);

#ifdef MISTMARKET_HAS_RAPIDJSON
struct CountingHandler : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, CountingHandler> {
  std::size_t seen = 0;
  bool Default() { return ++seen; }
  bool String(const char*, rapidjson::SizeType n, bool) { return seen += n, true; }
  bool Key(const char*, rapidjson::SizeType n, bool) { return seen += n, true; }
  bool RawNumber(const char*, rapidjson::SizeType n, bool) { return seen += n, true; }
};

// Numbers as their text, as ours hands them out (the save converts them itself); arg 1 decodes
// in place, in a copy of the text made in the loop.
static void BM_JsonReaderRapidJsonSax(benchmark::State& state) {
  constexpr unsigned kFlags =
      rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
  const std::string& text = LargeSaveText();
  std::string copy;
  for (auto _ : state) {
    CountingHandler handler;
    rapidjson::Reader reader;
    bool read = false;
    if (state.range(0) == 0) {
      rapidjson::StringStream stream(text.c_str());
      read = !reader.Parse<kFlags>(stream, handler).IsError();
    } else {
      copy = text;
      rapidjson::InsituStringStream stream(copy.data());
      read = !reader.Parse<kFlags | rapidjson::kParseInsituFlag>(stream, handler).IsError();
    }
    if (!read) state.SkipWithError("the text did not read");
    benchmark::DoNotOptimize(handler.seen);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_JsonReaderRapidJsonSax)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
#endif
