// The prefs reader. Loaded prefs, written back as the store writes them, load the same and log
// nothing. A file it cannot read is never lost: it stays in the folder byte for byte, in its
// place or moved aside, and the log says so.
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "engine/platform/FilePrefs.h"
#include "engine/platform/Log.h"

namespace fs = std::filesystem;

static const fs::path& Folder() {
  static const fs::path folder = ScratchFolder("prefs");
  return folder;
}

static std::string LogText(const MemoryLog& log) {
  std::string text;
  for (const std::string& line : log.lines()) text += line + "\n";
  return text;
}

static bool LoggedError(const MemoryLog& log) {
  for (const std::string& line : log.lines()) {
    if (line.rfind("error: ", 0) == 0) return true;
  }
  return false;
}

// The input's bytes are somewhere in the folder.
static bool KeptSomewhere(std::string_view input) {
  for (const fs::directory_entry& entry : fs::directory_iterator(Folder() / "in")) {
    if (FileText(entry.path()) == input) return true;
  }
  return false;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = InputText(data, size);
  const fs::path in = Folder() / "in";
  const fs::path again = Folder() / "again";
  EmptyFolder(in);
  EmptyFolder(again);
  WriteFileText(in / "prefs.json", input);

  MemoryLog log;
  std::string json;
  {
    const FilePrefs prefs(in, log);
    json = prefs.ToJson();
  }
  if (!KeptSomewhere(input)) Broken("the prefs file is lost:\n" + LogText(log));
  if (LoggedError(log) && json != "{}") Broken("an unreadable file gives prefs: " + json);

  // What the store writes after a change: the object and a line end.
  WriteFileText(again / "prefs.json", json + "\n");
  MemoryLog againLog;
  const FilePrefs reloaded(again, againLog);
  if (!againLog.lines().empty())
    Broken("prefs as written log on loading:\n" + LogText(againLog) + json);
  if (reloaded.ToJson() != json)
    Broken("prefs as written load otherwise:\n" + json + "\n" + reloaded.ToJson());
  return 0;
}
