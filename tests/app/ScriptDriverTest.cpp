/*
 * Checks the text side of the script driver and the program's start flags: how a line is cut into
 * words, what each command prints, and which argument lists parse. The fixture runs a whole script
 * through a fresh engine and driver and returns the output as one string. Tests compare that
 * string exactly, with "ok" closing a command that worked and an "error: " line standing for one
 * that failed. Only the platform, with its log and temporary folder, is shared by the runs of one
 * test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "support/InChild.h"
#include "support/TestPlatform.h"

namespace fs = std::filesystem;

TEST(SplitCommandLine, CommentsStartAtLineStartOrAfterSpaceOnly) {
  using V = std::vector<std::string>;
  // The first "#" follows a slash and stays part of its word; the second follows spaces and starts
  // the comment.
  EXPECT_EQ(SplitCommandLine("tap Shelves/LiquidSlot2/#0  # the first"),
            (V{"tap", "Shelves/LiquidSlot2/#0"}));
  EXPECT_EQ(SplitCommandLine("print CardInfo#2.button"), (V{"print", "CardInfo#2.button"}));
  EXPECT_EQ(SplitCommandLine("   # only a comment"), V{});
  // Tabs separate words too, and the carriage return of a CRLF script is dropped, so the last word
  // is "1.5" and not "1.5\r".
  EXPECT_EQ(SplitCommandLine("\twait\t1.5\r"), (V{"wait", "1.5"}));
}

// A driver with no scene: file, log and quit need none.
class ScriptDriverTest : public ::testing::Test {
 protected:
  // No scene is loaded here, so a command that needs one answers "error: no scene is loaded".
  // Engine and driver end with the call; files and log entries a test puts into the platform
  // beforehand are what the script sees.
  std::string Run(const std::string& script, bool echo = false) {
    Engine engine(platform.platform());
    std::ostringstream out;
    ScriptDriver driver(engine, platform.log(), platform.dir.path(), out);
    driver.SetEcho(echo);
    std::istringstream in(script);
    driver.Run(in);
    return out.str();
  }
  TestPlatform platform;
};

// The folder's own regular files only: a link could lead out of it (to /etc/passwd), a device
// could be endless, a pipe would block and a folder is no file.
TEST_F(ScriptDriverTest, FilePrintsOnlyARegularFileOfTheDataFolder) {
  // A second folder holds the link's target. Its text contains "root", which the check below looks
  // for to tell whether the link was followed.
  const TempDir outside;
  std::ofstream(outside / "secret") << "root:x:0:0";
  const fs::path dir = platform.dir.path();
  std::ofstream(dir / "notes.json") << "{}";
  fs::create_symlink(outside / "secret", dir / "link");
  fs::create_symlink("/dev/zero", dir / "zero");
  // Opening a pipe for reading blocks until a writer comes, and none does here.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  fs::create_directory(dir / "folder");

  EXPECT_EQ(Run("file notes.json\n"), "{}\nok\n");
  for (const char* name : {"link", "zero", "pipe", "folder"}) {
    std::string out;
    // Each name runs under a ten-second limit, because a read that blocks on the pipe or never
    // ends on /dev/zero would otherwise hang the whole test run. The checks sit inside the
    // callback, since only its status is looked at afterwards. Exactly one newline means one error
    // line and no "ok" after it.
    const int status = ExitStatusInChild(
        [&] {
          out = Run(std::string("file ") + name + "\n");
          return out.starts_with("error: cannot read ") && out.find("root") == std::string::npos &&
                         std::count(out.begin(), out.end(), '\n') == 1
                     ? 0
                     : 1;
        },
        std::chrono::seconds(10));
    EXPECT_EQ(status, 0) << name;
  }
  // A name with a path in it gets the usage error, not the "cannot read" of a file that was looked
  // at.
  EXPECT_EQ(Run("file ../x\n"), "error: file takes the name of a file in the data folder\n");
}

TEST_F(ScriptDriverTest, ALineBeyondTheLimitIsRefusedWithoutItsText) {
  // One byte over the limit is the shortest line that must be refused.
  const std::string longLine(ScriptDriver::kMaxLineBytes + 1, 'x');
  // The "ok" belongs to quit: the driver skips the rest of the long line and carries on with the
  // next one.
  EXPECT_EQ(Run(longLine + "\nquit\n"), "error: a line longer than " +
                                            std::to_string(ScriptDriver::kMaxLineBytes) +
                                            " bytes is not read\nok\n");
  EXPECT_EQ(Run(longLine), "error: a line longer than " +
                               std::to_string(ScriptDriver::kMaxLineBytes) + " bytes is not read\n")
      << "without a newline at its end";
}

// Each command as written, before its output or error; a comment is left out, a "#N" of a target
// kept, and a line with no command (blank, comment only, too long to read) echoes nothing.
TEST_F(ScriptDriverTest, EchoShowsEachCommandBeforeItsOutput) {
  std::ofstream(platform.dir.path() / "notes.json") << "{}";
  const std::string tooLong(ScriptDriver::kMaxLineBytes + 1, 'x');
  // Six lines go in and three are echoed. The over-long line gets its error without an echo, and
  // the echo shows neither the outer spaces nor the carriage return.
  EXPECT_EQ(Run("  file notes.json   # the notes\n"
                "\n"
                "# a comment\n" +
                    tooLong +
                    "\n"
                    "tap Shelves/#0\r\n"
                    "quit\n",
                true),
            "> file notes.json\n{}\nok\n"
            "error: a line longer than " +
                std::to_string(ScriptDriver::kMaxLineBytes) +
                " bytes is not read\n"
                "> tap Shelves/#0\nerror: no scene is loaded\n"
                "> quit\nok\n");
  EXPECT_EQ(Run("file notes.json\n"), "{}\nok\n") << "without echo, as before";
}

// A logged error must not read as a failed command.
TEST_F(ScriptDriverTest, LogLinesHaveAFormOfTheirOwn) {
  platform.log().Error("the save failed");
  platform.log().Info("saved again");
  // A failed command's line begins with "error: ", so anything looking for that prefix passes over
  // "log error: ". The closing "ok" is the log command's own.
  EXPECT_EQ(Run("log\n"), "log error: the save failed\nlog info: saved again\nok\n");
}

TEST(CommandLine, HelpAndVersionStopTheStartUnknownFlagsAreErrors) {
  struct Case {
    std::vector<const char*> args;
    bool parsed, help, version;
  };
  // A size needs exactly two numbers. The rows refuse one number, three numbers, a width of 99, a
  // negative width, and a size given together with --headless.
  const Case cases[] = {
      {{"mistmarket", "--help"}, true, true, false},
      {{"mistmarket", "-h"}, true, true, false},
      {{"mistmarket", "--headless", "--version"}, true, false, true},
      {{"mistmarket", "--hlep"}, false, false, false},
      {{"mistmarket", "--headless", "--echo"}, true, false, false},
      {{"mistmarket", "--size", "1080x2340"}, true, false, false},
      {{"mistmarket", "--size", "1080"}, false, false, false},
      {{"mistmarket", "--size", "1080x2340x2"}, false, false, false},
      {{"mistmarket", "--size", "99x2340"}, false, false, false},
      {{"mistmarket", "--size", "-1080x2340"}, false, false, false},
      {{"mistmarket", "--headless", "--size", "1080x2340"}, false, false, false},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto line = ParseCommandLine(static_cast<int>(c.args.size()), c.args.data(), error);
    ASSERT_EQ(line.has_value(), c.parsed) << c.args.back();
    if (!line) continue;
    EXPECT_EQ(line->help, c.help) << c.args.back();
    EXPECT_EQ(line->version, c.version) << c.args.back();
    // Echo is expected only when --echo is the last argument, which fits the one row that has it.
    // A new row with the flag elsewhere would need a field of its own.
    EXPECT_EQ(line->echo, c.args.back() == std::string_view("--echo")) << c.args.back();
  }
  const std::string help = UsageText(true);
  // The search starts at the first blank line, so a flag named only in the text above it does not
  // count as explained.
  const std::size_t flagLines = help.find("\n\n");
  ASSERT_NE(flagLines, std::string::npos);
  for (const char* flag : {"--headless", "--data-dir", "--assets", "--seed", "--lang", "--platform",
                           "--script", "--echo", "--size", "--help", "--version"}) {
    EXPECT_NE(help.find(flag, flagLines), std::string::npos) << flag;
  }
  EXPECT_TRUE(VersionText().starts_with("mistmarket "));
}
