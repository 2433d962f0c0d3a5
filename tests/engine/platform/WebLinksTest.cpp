/*
 * Checks the opening of web addresses through RecordingWebLinks, which keeps lists of opened and
 * refused addresses, and DesktopWebLinks, which hands the address to an external program. The
 * desktop tests start real processes, so they poll with a time limit until the child has ended or
 * its output file has content. ChildProcesses reads /proc, so these tests need Linux, and it
 * counts every child of the test process: one left behind by other code would upset the exact
 * counts.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/platform/DesktopWebLinks.h"
#include "engine/platform/Log.h"
#include "engine/platform/RecordingWebLinks.h"
#include "engine/platform/WebAddress.h"

TEST(WebLinks, OnlyHttpAndHttpsAreOpened) {
  MemoryLog log;
  RecordingWebLinks links(&log);
  for (const char* ok : {"http://example.com", "https://example.com/a?b=c#d", "HTTPS://Example.com",
                         "https://example.com/%20space"}) {
    EXPECT_TRUE(links.OpenURL(ok)) << ok;
  }
  EXPECT_TRUE(log.lines().empty());
  // The list covers wrong or missing schemes, a missing host, and spaces, control characters and
  // non-ASCII letters anywhere in the address. The counts below (4 opened, 14 refused) follow the
  // two lists, so a new entry changes them too.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://example.com/a b",
                          "https://example.com/\nrm", "https://exa\tmple.com", "http:/example.com",
                          "https://", "https:///path", "ftp://example.com", "", "example.com",
                          "mailto:a@b.c", "https://example.com/\x7f", "https://exämple.com"}) {
    EXPECT_FALSE(links.OpenURL(bad)) << bad;
  }
  EXPECT_EQ(links.opened().size(), 4u);
  EXPECT_EQ(links.refused().size(), 14u);
  EXPECT_EQ(log.lines().size(), 14u) << "one log line for each refusal";
  // The newline byte comes out as the four characters \x0a followed by "rm", so a refused address
  // cannot break its log line in two.
  EXPECT_TRUE(log.Contains("https://example.com/\\x0arm"))
      << "the log line shows the address safely";
}

static int ChildProcesses() {
  // Children of this process, zombies included, from /proc/<pid>/stat (the ppid is the 4th field).
  int count = 0;
  const std::string self = std::to_string(::getpid());
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    // A process may end between the listing and this read, and /proc also holds entries that are
    // no processes; both fail here and are passed over.
    if (!std::getline(stat, line)) continue;
    // The second field is the program's name in parentheses and may itself hold spaces or
    // parentheses, so the split starts after the last one. For "12 (a) b) S 7" the rest is "S 7":
    // state S, parent 7.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    std::string state, ppid;
    rest >> state >> ppid;
    if (ppid == self) ++count;
  }
  return count;
}

TEST(WebLinks, DesktopStartsTheOpenerAndLeavesNoZombie) {
  MemoryLog log;
  // The count sees an unreaped child.
  const pid_t zombie = ::fork();
  // _exit leaves out the exit handlers and buffered output that the child has copied from the test
  // process.
  if (zombie == 0) ::_exit(0);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(ChildProcesses(), 1);
  ::waitpid(zombie, nullptr, 0);
  EXPECT_EQ(ChildProcesses(), 0);

  DesktopWebLinks links(log, "true");  // a harmless opener
  EXPECT_FALSE(links.OpenURL("javascript:alert(1)"));
  EXPECT_EQ(ChildProcesses(), 0);
  EXPECT_TRUE(links.OpenURL("https://example.com/"))
      << (log.lines().empty() ? "" : log.lines().back());
  // Waits at most 200 * 10 ms = 2 s, for both conditions: the child is gone and its exit status,
  // negative until then, is known.
  for (int i = 0; i < 200 && (ChildProcesses() > 0 || links.LastOpenerExit() < 0); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ChildProcesses(), 0) << "the opener has ended and been reaped";
  EXPECT_EQ(links.LastOpenerExit(), 0);

  // A missing opener: the spawn fails and says so; where a failed exec cannot reach the spawn
  // (under a user-mode emulator such as qemu-aarch64) it starts, and its exit status tells.
  DesktopWebLinks missing(log, "mistmarket-no-such-opener");
  if (missing.OpenURL("https://example.com/")) {
    for (int i = 0; i < 200 && missing.LastOpenerExit() < 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // 127 is the customary exit status for a command that could not be run.
    EXPECT_EQ(missing.LastOpenerExit(), 127);
  } else {
    EXPECT_TRUE(log.Contains("cannot start mistmarket-no-such-opener"));
    EXPECT_EQ(missing.LastOpenerExit(), -1);
  }
  EXPECT_EQ(ChildProcesses(), 0);
}

// The address reaches the opener as its one argument, untouched: no shell reads it, so quotes,
// `$(...)`, `;` and `&` in it run nothing.
TEST(WebLinks, DesktopPassesTheAddressAsOneArgumentWithNoShell) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("weblinks-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path opener = dir / "opener";
  const std::filesystem::path seen = dir / "seen";
  const std::filesystem::path planted = dir / "planted";
  {
    // The inner block closes the stream before the script is started: its text must be written
    // out, and Linux refuses to execute a file that is still open for writing.
    std::ofstream script(opener);
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << seen.string() << "'\n";
  }
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

  MemoryLog log;
  DesktopWebLinks links(log, opener.string());
  // OpenURL refuses spaces, so ${IFS} takes their place; a shell reading this address would run
  // touch and create the planted file.
  const std::string url = "https://example.com/a;touch${IFS}" + planted.string() +
                          "&b=$(touch${IFS}" + planted.string() + ")'`id`";
  ASSERT_TRUE(links.OpenURL(url)) << (log.lines().empty() ? "" : log.lines().back());
  // The opener runs on its own; give it a moment to write what it was given.
  for (int i = 0; i < 200; ++i) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(seen, missing);
    // The shell creates the output file empty before printf fills it, so its existence alone is
    // not enough.
    if (!missing && size > 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::string count, argument;
  std::ifstream in(seen);
  std::getline(in, count);
  std::getline(in, argument);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(argument, url);
  EXPECT_FALSE(std::filesystem::exists(planted));

  EXPECT_FALSE(links.OpenURL("file:///etc/passwd"));
  EXPECT_TRUE(log.Contains("web link refused (only http:// and https:// addresses are opened)"));
  std::filesystem::remove_all(dir);
}
