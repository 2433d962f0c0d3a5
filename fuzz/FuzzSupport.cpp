#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

static std::vector<fs::path>& Made() {
  static std::vector<fs::path> made;
  return made;
}

static void RemoveMade() {
  std::error_code ignored;
  for (const fs::path& path : Made()) fs::remove_all(path, ignored);
}

fs::path ScratchFolder(std::string_view name) {
  static std::once_flag cleanup;
  std::call_once(cleanup, [] { std::atexit(RemoveMade); });
  std::string pattern =
      (fs::temp_directory_path() / ("mistmarket-fuzz-" + std::string(name) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) Broken("cannot make a scratch folder");
  Made().push_back(pattern);
  return pattern;
}

void EmptyFolder(const fs::path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  if (error || !fs::create_directories(path, error) || error)
    Broken("cannot empty " + path.string() + ": " + error.message());
}

void WriteFileText(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) Broken("cannot write " + path.string());
}

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Broken("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Broken(std::string_view what) {
  std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}
