/*
 * Runs a text script against the engine, a line at a time, and answers each command with its
 * output and then a line of ok or error. Run reads the lines, RunLine picks a method by the first
 * word, and each method checks its arguments, acts, and returns nothing on success or the words of
 * the error. Scene time passes only through RunFrames, so commands that send input run the frames
 * they need before they answer. A failed command does not end the script; quit or the end of the
 * input does.
 */
#include "app/ScriptDriver.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <istream>
#include <ostream>

#include "app/BalanceRun.h"
#include "app/ObjectDescription.h"
#include "app/TargetResolver.h"
#include "art/meshes/GameMeshes.h"
#include "engine/core/Engine.h"
#include "engine/platform/FileKeeping.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "frontend/DecimalFormat.h"

// A # starts a comment only at the beginning of a word, so "tap Canvas/#2 # again" gives tap and
// Canvas/#2. There is no quoting: a blank ends a word wherever it stands.
std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size() || line[i] == '#') break;
    std::size_t end = i;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    words.emplace_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

// The command as typed, for the echo: the comment and outer blanks go, but the spacing between
// words stays. The result is a view into line and must not outlive its text.
std::string_view CommandText(std::string_view line) {
  // The cast matters for bytes above 127, as in UTF-8 names: where char is signed they are
  // negative, which isspace does not accept.
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t i = 0; i < line.size(); ++i) {
    // The same rule as in SplitCommandLine, so the echo shows just what is run.
    if (line[i] == '#' && (i == 0 || space(line[i - 1]))) {
      line = line.substr(0, i);
      break;
    }
  }
  while (!line.empty() && space(line.front())) line.remove_prefix(1);
  while (!line.empty() && space(line.back())) line.remove_suffix(1);
  return line;
}

// The whole text must be a finite number. "5s" and an empty text fail; from_chars also reads "inf"
// and "nan", which the last test refuses, so the range checks of the callers need not allow for
// them. The decimal sign is a point in every locale.
static std::optional<double> ParseNumber(const std::string& text) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

ScriptDriver::ScriptDriver(Engine& engine, MemoryLog& log, std::filesystem::path dataDir,
                           std::ostream& out, Hooks hooks)
    : engine_(engine),
      log_(log),
      dataDir_(std::move(dataDir)),
      out_(out),
      hooks_(std::move(hooks)) {}

// Asks the engine each time, since a frame can replace the scene: a pointer kept across RunFrames
// could be stale.
Scene* ScriptDriver::scene() const {
  return engine_.scene();
}

// Measures a mesh by one pass over its vertices and keeps the answer by name, so a shape is built
// once for each driver. An unknown name or an empty mesh is kept too, as nothing, and is not
// looked up again.
std::optional<MeshBox> ScriptDriver::MeshBoxNamed(std::string_view mesh) {
  if (auto known = meshBoxes_.find(mesh); known != meshBoxes_.end()) return known->second;
  std::optional<MeshBox> box;
  if (const std::optional<MeshData> data = ShapeNamed(mesh); data && !data->vertices.empty()) {
    // Both corners start at the first vertex. The half-unit cube of a default MeshBox would swell
    // the box of a smaller mesh or of one away from the origin.
    box = MeshBox{data->vertices[0].position, data->vertices[0].position};
    for (const LitVertex& v : data->vertices) {
      box->min = glm::min(box->min, v.position);
      box->max = glm::max(box->max, v.position);
    }
  }
  meshBoxes_.emplace(std::string(mesh), box);
  return box;
}

// Reads up to the next newline, keeping at most max characters: a line without end must not
// take the memory of the machine.
static bool ReadLine(std::istream& in, std::string& line, std::size_t max, bool& tooLong) {
  line.clear();
  tooLong = false;
  // Reading the buffer directly sets no state on the stream, so the end of the input is marked by
  // hand below.
  std::streambuf* buffer = in.rdbuf();
  bool any = false;
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      // A last line without a newline still counts: for "a", newline, "b" the calls give a, then
      // b, then false.
      return any;
    }
    any = true;
    if (c == '\n') return true;
    // Past max the characters are read and dropped up to the newline, so the next call starts at a
    // real line and not in the tail of this one. A line of exactly max characters is kept whole.
    if (line.size() < max) {
      line.push_back(static_cast<char>(c));
    } else {
      tooLong = true;
    }
  }
}

bool ScriptDriver::Run(std::istream& script) {
  bool allOk = true;
  std::string line;
  bool tooLong = false;
  // finished_ is tested first, so nothing after quit is taken from the input.
  while (!finished_ && ReadLine(script, line, kMaxLineBytes, tooLong)) {
    if (tooLong) {
      out_ << "error: a line longer than " << kMaxLineBytes << " bytes is not read\n";
      out_.flush();
      allOk = false;
      // The kept front of the line is not run, as it could pass for a different command.
      continue;
    }
    if (!RunLine(line)) allOk = false;
  }
  return allOk;
}

bool ScriptDriver::RunLine(std::string_view line) {
  const std::vector<std::string> words = SplitCommandLine(line);
  // A blank line or a lone comment succeeds with no echo and no ok, so a reader counting answers
  // must not count these.
  if (words.empty()) return true;
  if (echo_) out_ << "> " << CommandText(line) << '\n';
  const std::string& verb = words[0];
  const std::vector<std::string> args(words.begin() + 1, words.end());
  std::string out;
  Result error;
  // The verbs let through here are those whose methods manage without a scene. The others use
  // *scene() unchecked and count on this test, so a new verb belongs in the list only if it does
  // not.
  if (!scene() && verb != "quit" && verb != "load" && verb != "log" && verb != "prefs" &&
      verb != "file") {
    error = "no scene is loaded";
  } else if (verb == "frames") {
    error = Frames(args, out);
  } else if (verb == "wait") {
    error = Wait(args, out);
  } else if (verb == "scene") {
    error = SceneName(args, out);
  } else if (verb == "load") {
    error = Load(args, out);
  } else if (verb == "tree") {
    error = Tree(args, out);
  } else if (verb == "print") {
    error = Print(args, out);
  } else if (verb == "tap") {
    error = Tap(args, out);
  } else if (verb == "press" || verb == "move" || verb == "release") {
    error = Pointer(verb, args, out);
  } else if (verb == "save") {
    error = Save(args, out);
  } else if (verb == "file") {
    error = File(args, out);
  } else if (verb == "prefs") {
    error = Prefs(args, out);
  } else if (verb == "ads") {
    error = Ads(args, out);
  } else if (verb == "app") {
    error = App(args, out);
  } else if (verb == "log") {
    error = LogLines(args, out);
  } else if (verb == "screenshot") {
    error = Screenshot(args, out);
  } else if (verb == "balance") {
    error = Balance(args, out);
  } else if (verb == "quit") {
    // Only sets the flag: the ok below is still written, and Run stops before the next line.
    finished_ = true;
  } else {
    error = "unknown command " + verb;
  }
  // The output goes out even when the command failed, ahead of the error. A missing last newline
  // is added, so that ok or error has a line to itself.
  out_ << out;
  if (!out.empty() && out.back() != '\n') out_ << '\n';
  if (error) {
    out_ << "error: " << *error << '\n';
  } else {
    out_ << "ok\n";
  }
  // Flushed at each command, so a program that talks to the driver through a pipe can wait for the
  // answer before it sends more.
  out_.flush();
  return !error;
}

// Each frame advances the game by the same step however long it takes to run, so a count of frames
// means the same scene time on any machine. The hook, if set, runs after each frame and not once
// at the end.
void ScriptDriver::RunFrames(long long count) {
  for (long long i = 0; i < count; ++i) {
    engine_.Frame(kFrameSeconds);
    if (hooks_.frameDone) hooks_.frameDone();
  }
}

ScriptDriver::Result ScriptDriver::Screenshot(const std::vector<std::string>& args, std::string&) {
  if (args.size() != 1) return std::string("usage: screenshot FILE");
  if (!hooks_.screenshot)
    return std::string("screenshot needs the window build (run without --headless)");
  // The hook's own error, if any, becomes the command's.
  return hooks_.screenshot(args[0]);
}

// Both limits are included. Nothing means the count fits, so a caller can return the result as its
// own error when there is one.
static std::optional<std::string> ExpectArgs(const std::vector<std::string>& args, std::size_t min,
                                             std::size_t max, const char* usage) {
  if (args.size() < min || args.size() > max) return std::string("usage: ") + usage;
  return std::nullopt;
}

ScriptDriver::Result ScriptDriver::Frames(const std::vector<std::string>& args, std::string&) {
  if (auto e = ExpectArgs(args, 1, 1, "frames N")) return e;
  const auto n = ParseNumber(args[0]);
  // "1e3" and "2.0" pass as whole, "2.5" does not. The upper limit also keeps the cast below in
  // range; at 60 frames a second it is about 46 hours of scene time.
  if (!n || *n < 0 || *n != std::floor(*n) || *n > 1e7)
    return "frames takes a whole number of frames";
  RunFrames(static_cast<long long>(*n));
  return std::nullopt;
}

// Rounds up to whole frames. At 1/60 s a frame, "wait 0.02" is 1.2 frames and runs 2. "wait 1"
// must run 60, and the small slack keeps a quotient a hair above 60 from becoming 61.
ScriptDriver::Result ScriptDriver::Wait(const std::vector<std::string>& args, std::string&) {
  if (auto e = ExpectArgs(args, 1, 1, "wait SECONDS")) return e;
  const auto seconds = ParseNumber(args[0]);
  if (!seconds || *seconds < 0 || *seconds > 1e6) return "wait takes a number of seconds";
  // The frames that make up at least that much scene time; a hair of slack for decimal input.
  RunFrames(static_cast<long long>(std::ceil(*seconds / kFrameSeconds - 1e-6)));
  return std::nullopt;
}

ScriptDriver::Result ScriptDriver::SceneName(const std::vector<std::string>& args,
                                             std::string& out) {
  if (auto e = ExpectArgs(args, 0, 0, "scene")) return e;
  out = scene()->name();
  return std::nullopt;
}

ScriptDriver::Result ScriptDriver::Load(const std::vector<std::string>& args, std::string&) {
  if (auto e = ExpectArgs(args, 1, 1, "load NAME")) return e;
  if (!engine_.HasScene(args[0])) return "no scene named " + args[0];
  // With no scene there is nothing to leave, so the load is made at once and no frame runs.
  // Otherwise it is asked for and one frame is run to carry it out before the answer.
  if (!scene()) {
    engine_.LoadSceneNow(args[0]);
    return std::nullopt;
  }
  engine_.LoadScene(args[0]);
  RunFrames(1);
  return std::nullopt;
}

ScriptDriver::Result ScriptDriver::Tree(const std::vector<std::string>& args, std::string& out) {
  if (auto e = ExpectArgs(args, 0, 1, "tree [TARGET]")) return e;
  if (args.empty()) {
    for (GameObject* root : scene()->rootObjects()) out += DescribeTree(*root, 0);
    return std::nullopt;
  }
  auto target = ResolveTarget(*scene(), args[0]);
  if (auto* error = std::get_if<std::string>(&target)) return *error;
  const Target& t = std::get<Target>(target);
  // A target can also be a field's value, which has no children to show.
  if (!t.object) return args[0] + " is not an object";
  out = DescribeTree(*t.object, 0);
  return std::nullopt;
}

ScriptDriver::Result ScriptDriver::Print(const std::vector<std::string>& args, std::string& out) {
  if (auto e = ExpectArgs(args, 1, 64, "print TARGET [MEMBER...]")) return e;
  auto target = ResolveTarget(*scene(), args[0]);
  if (auto* error = std::get_if<std::string>(&target)) return *error;
  const Target& t = std::get<Target>(target);
  const std::vector<std::string> members(args.begin() + 1, args.end());
  for (const std::string& member : members) {
    // An unknown name is an error, but a known one that the object lacks is left out without a
    // word.
    if (!IsPrintMember(member)) return "print shows no member \"" + member + "\"";
  }
  if (t.object) {
    // The rectangle is worked out only if screen is among the members. The inner lambda lets
    // ScreenBoundsOf use the boxes that MeshBoxNamed keeps.
    out = DescribeObject(*t.object, members, [this](const GameObject& o) {
      return ScreenBoundsOf(o, [this](std::string_view mesh) { return MeshBoxNamed(mesh); });
    });
  } else if (!members.empty()) {
    return args[0] + " is a value: print it without members";
  } else {
    out = "{\"value\":";
    // The field's own ops write it, as the driver does not know the type behind the member.
    t.field.ops->writeJson(t.field.member, out);
    out += '}';
  }
  return std::nullopt;
}

// A tap is sent to a point of the screen, not to the object, so something lying over the target
// may take it. The command still says ok then: the output names the object that received the tap,
// or "nothing", and a script that cares must compare it.
ScriptDriver::Result ScriptDriver::Tap(const std::vector<std::string>& args, std::string& out) {
  if (auto e = ExpectArgs(args, 1, 1, "tap TARGET")) return e;
  auto target = ResolveTarget(*scene(), args[0]);
  if (auto* error = std::get_if<std::string>(&target)) return *error;
  const Target& t = std::get<Target>(target);
  if (!t.object) return args[0] + " is not an object";
  if (!t.object->activeInHierarchy()) return args[0] + " is not shown";
  const std::optional<Vector2> point = scene()->ScreenPointOf(*t.object);
  if (!point) return args[0] + " has no point on the screen";
  // Press in one frame and release in the next, as a finger does.
  engine_.input().Press(*point);
  RunFrames(1);
  // The same point as the press, even if the object moved in the frame between.
  engine_.input().Release(*point);
  RunFrames(1);
  // The scene is fetched again and t.object left alone, since the two frames may have replaced the
  // one and destroyed the other.
  GameObject* receiver = scene()->LastTapReceiver();
  out = receiver ? ObjectPath(*receiver) : "nothing";
  return std::nullopt;
}

// Sends one part of a gesture and runs one frame, so a drag is a press, some moves and a release,
// each a command. The point is in screen pixels and is not checked against the screen's size.
ScriptDriver::Result ScriptDriver::Pointer(const std::string& verb,
                                           const std::vector<std::string>& args, std::string&) {
  if (auto e = ExpectArgs(args, 2, 2, "press|move|release X Y")) return e;
  const auto x = ParseNumber(args[0]);
  const auto y = ParseNumber(args[1]);
  if (!x || !y) return verb + " takes two numbers of pixels";
  const Vector2 p(static_cast<float>(*x), static_cast<float>(*y));
  if (verb == "press") {
    engine_.input().Press(p);
  } else if (verb == "move") {
    engine_.input().Move(p);
  } else {
    engine_.input().Release(p);
  }
  RunFrames(1);
  return std::nullopt;
}

ScriptDriver::Result ScriptDriver::Save(const std::vector<std::string>& args, std::string& out) {
  if (auto e = ExpectArgs(args, 0, 0, "save")) return e;
  std::optional<std::string> record =
      hooks_.saveRecord ? hooks_.saveRecord(*scene()) : std::nullopt;
  // A missing hook and a hook that finds no record give the same error.
  if (!record) return "the scene has no save store";
  out = *record;
  return std::nullopt;
}

ScriptDriver::Result ScriptDriver::File(const std::vector<std::string>& args, std::string& out) {
  if (auto e = ExpectArgs(args, 1, 1, "file NAME")) return e;
  const std::string& name = args[0];
  // Only a plain file name: the command reads the data folder and nothing beside it.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\\') != std::string::npos) {
    return "file takes the name of a file in the data folder";
  }
  // Only a regular file of the folder itself: a link could lead out of it, a pipe would block
  // and a device could be endless.
  FileRead file = ReadRegularFile(dataDir_ / name, kMaxFileBytes);
  // A file that is not there has its own message, so a script can tell a save not yet written from
  // one that cannot be read.
  if (file.outcome == FileRead::Missing) return "no file " + name + " in the data folder";
  if (file.outcome == FileRead::Unreadable) return "cannot read " + name + ": " + file.reason;
  out = std::move(file.text);
  return std::nullopt;
}

ScriptDriver::Result ScriptDriver::Prefs(const std::vector<std::string>& args, std::string& out) {
  if (auto e = ExpectArgs(args, 0, 0, "prefs")) return e;
  // Without a store the answer is an empty object, so the output is still JSON.
  out = engine_.platform().prefs ? engine_.platform().prefs->ToJson() : "{}";
  return std::nullopt;
}

ScriptDriver::Result ScriptDriver::Ads(const std::vector<std::string>& args, std::string& out) {
  if (!hooks_.ads) return "no advert service";
  // The arguments go to the hook as they are, and complaints about them are the hook's.
  Result error = hooks_.ads(args, out);
  // An answer or a close reaches the game at a frame boundary: one frame delivers it.
  if (!error && !args.empty() && (args[0] == "answer" || args[0] == "close")) RunFrames(1);
  return error;
}

// The app sent to the background or brought back, as a phone does, then one frame.
ScriptDriver::Result ScriptDriver::App(const std::vector<std::string>& args, std::string&) {
  if (auto e = ExpectArgs(args, 1, 1, "app background|foreground")) return e;
  // Checked here because the next line would take any other word as foreground.
  if (args[0] != "background" && args[0] != "foreground") return "app background|foreground";
  engine_.SetApplicationPaused(args[0] == "background");
  RunFrames(1);
  return std::nullopt;
}

ScriptDriver::Result ScriptDriver::LogLines(const std::vector<std::string>& args,
                                            std::string& out) {
  if (auto e = ExpectArgs(args, 0, 0, "log")) return e;
  // With no lines to give, the answer is a bare ok.
  for (const std::string& line : log_.TakeNew()) {
    // A form of their own: a logged error is not a failed command.
    out += "log ";
    out += line;
    out += '\n';
  }
  return std::nullopt;
}

// "balance 2 30" plays 7200 s of scene time and reports every 1800 s. It plays in the engine the
// script is using, not in a copy, so later commands find the game as the run left it.
ScriptDriver::Result ScriptDriver::Balance(const std::vector<std::string>& args, std::string& out) {
  if (auto e = ExpectArgs(args, 1, 2, "balance HOURS [EVERY_MINUTES]")) return e;
  const auto hours = ParseNumber(args[0]);
  if (!hours || *hours <= 0 || *hours > 100) return "balance takes up to 100 hours";
  // Ten minutes stands in only for a missing argument: one that is not a number gives nothing and
  // is refused below.
  const auto minutes = args.size() > 1 ? ParseNumber(args[1]) : std::optional<double>(10);
  if (!minutes || *minutes <= 0) return "balance takes a positive number of minutes";
  if (!engine_.HasScene("MainScene")) return "balance needs the game's scenes";

  const auto start = std::chrono::steady_clock::now();
  // Frames go through RunFrames, so the frameDone hook runs during the play as for any command.
  BalanceRun run(engine_, [this] { RunFrames(1); });
  // Progress goes out as it comes: a run of hours must show that it is alive.
  const std::vector<BalanceSample> samples =
      run.Play(*hours * 3600, *minutes * 60, [this](const BalanceSample& sample) {
        // Written to out_ directly, since RunLine prints the local out only when the command is
        // over.
        out_ << BalanceLine(sample) << '\n';
        out_.flush();
      });
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // A fixed name in the data folder: the command names no path of its own.
  const std::filesystem::path plot = dataDir_ / "balance.html";
  const std::string page = BalancePlotHtml(samples, CurrentDecimalSeparator());
  std::ofstream file(plot, std::ios::binary | std::ios::trunc);
  file << page;
  file.close();
  // Tested after the close, when the last buffered bytes are written, so a full disk is caught as
  // well as a file that would not open.
  if (!file) return "cannot write " + plot.string();
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", wall);
  // On standard error, so that a transcript stays the same from run to run.
  std::cerr << "balance: " << seconds << " s of wall time\n";
  // Names the file without its folder, so the transcript does not depend on where the data is
  // kept.
  out = "plot balance.html";
  return std::nullopt;
}
