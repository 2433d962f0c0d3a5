/*
 * Gives the fuzz targets file helpers that turn a failed open, write or emptying into an abort, so
 * callers have no result to check. ScratchFolder sweeps leftovers on its first call, then joins
 * the process id and a counter into a name for EmptyFolder to create.
 */
#include "FuzzSupport.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

static const std::string kPrefix = "mistmarket-fuzz-";

// libFuzzer ends a run with _Exit, past every exit handler, so each process removes the folders
// of processes that are gone instead: their names start with the process id.
static void RemoveFoldersOfEndedProcesses(const fs::path& temp) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(temp, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kPrefix, 0) != 0) continue;
    const long pid = std::strtol(name.c_str() + kPrefix.size(), nullptr, 10);
    // Signal 0 sends nothing and only tests for the process. ESRCH means it is gone; EPERM means
    // it runs under another user, so its folder stays. A name without digits gives 0 and is
    // skipped.
    if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
      fs::remove_all(entry.path(), error);
  }
}

fs::path ScratchFolder(std::string_view name) {
  static int made = 0;
  const fs::path temp = fs::temp_directory_path();
  if (made == 0) RemoveFoldersOfEndedProcesses(temp);
  const fs::path folder = temp / (kPrefix + std::to_string(getpid()) + "-" +
                                  std::to_string(made++) + "-" + std::string(name));
  EmptyFolder(folder);
  return folder;
}

void EmptyFolder(const fs::path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  // A false result without an error means no folder was made, which counts as a failure too.
  if (error || !fs::create_directories(path, error) || error)
    Broken("cannot empty " + path.string() + ": " + error.message());
}

void WriteFileText(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open or write leaves the stream failed, so one test after the flush covers both.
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
