#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScreenBounds.h"

class Engine;
class MemoryLog;
class Scene;

// Plays the game from a script: one command a line, each answered by its output and a line
// "ok" or "error: MESSAGE". Frames are 1/60 s of scene time.
class ScriptDriver {
 public:
  struct Hooks {
    // The save record of the scene's store as the save file holds it, or nothing.
    std::function<std::optional<std::string>(Scene&)> saveRecord;
    // The advert network's commands ("ads ..."): output to out, or an error text.
    std::function<std::optional<std::string>(const std::vector<std::string>& args,
                                             std::string& out)>
        ads;
    // Called after every frame the driver runs (the window draws it).
    std::function<void()> frameDone;
    // Writes a picture of the scene as drawn to a PNG file, or returns an error text.
    std::function<std::optional<std::string>(const std::string& file)> screenshot;
  };

  ScriptDriver(Engine& engine, MemoryLog& log, std::filesystem::path dataDir, std::ostream& out,
               Hooks hooks = {});

  // Runs every command of the script; true when none failed.
  bool Run(std::istream& script);
  // Runs one line; false when its command failed. Sets finished() on quit.
  bool RunLine(std::string_view line);
  bool finished() const { return finished_; }
  // With echo on, each command is printed as "> COMMAND" (its line without the comment) before
  // its output, so that a transcript reads on its own.
  void SetEcho(bool echo) { echo_ = echo; }

  static constexpr double kFrameSeconds = 1.0 / 60.0;
  // A longer script line is refused whole; a larger file is not printed by "file".
  static constexpr std::size_t kMaxLineBytes = 64 * 1024;
  static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

 private:
  // Each command appends its output to out and returns an error text, or nothing on success.
  using Result = std::optional<std::string>;
  Result Frames(const std::vector<std::string>& args, std::string& out);
  Result Wait(const std::vector<std::string>& args, std::string& out);
  Result SceneName(const std::vector<std::string>& args, std::string& out);
  Result Load(const std::vector<std::string>& args, std::string& out);
  Result Tree(const std::vector<std::string>& args, std::string& out);
  Result Print(const std::vector<std::string>& args, std::string& out);
  Result Tap(const std::vector<std::string>& args, std::string& out);
  Result Pointer(const std::string& verb, const std::vector<std::string>& args, std::string& out);
  Result Save(const std::vector<std::string>& args, std::string& out);
  Result File(const std::vector<std::string>& args, std::string& out);
  Result Prefs(const std::vector<std::string>& args, std::string& out);
  Result Ads(const std::vector<std::string>& args, std::string& out);
  Result App(const std::vector<std::string>& args, std::string& out);
  Result LogLines(const std::vector<std::string>& args, std::string& out);
  Result Screenshot(const std::vector<std::string>& args, std::string& out);
  Result Balance(const std::vector<std::string>& args, std::string& out);

  void RunFrames(long long count);
  // The box of a mesh the content names (made once a name: the shapes are built on the CPU).
  std::optional<MeshBox> MeshBoxNamed(std::string_view mesh);
  Scene* scene() const;

  Engine& engine_;
  MemoryLog& log_;
  std::filesystem::path dataDir_;
  std::ostream& out_;
  Hooks hooks_;
  bool finished_ = false;
  bool echo_ = false;
  std::map<std::string, std::optional<MeshBox>, std::less<>> meshBoxes_;
};

// Splits a script line into words, dropping a comment: '#' at the start or after a space
// (so that "#N" inside a target stays).
std::vector<std::string> SplitCommandLine(std::string_view line);
// The command of a script line as written: without its comment and the spaces around it.
std::string_view CommandText(std::string_view line);
