#include "engine/platform/DesktopWebLinks.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/WebAddress.h"

extern char** environ;

// Spawn attributes and file actions, released on every path.
struct SpawnSetup {
  posix_spawnattr_t attr;
  posix_spawn_file_actions_t actions;
  SpawnSetup() {
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_init(&actions);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

static void ReapWhenDone(pid_t pid, std::shared_ptr<std::atomic<int>> exit) {
  std::thread([pid, exit = std::move(exit)] {
    int status = 0;
    int rc = 0;
    while ((rc = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (rc == pid) *exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }).detach();
}

bool DesktopWebLinks::OpenURL(const std::string& url) {
  if (const auto problem = WebAddressProblem(url)) {
    log_.Warning("web link refused (" + *problem + "): " + PrintableAddress(url));
    return false;
  }

  SpawnSetup setup;
  // The opener starts with no blocked signals, default signal handling, and in its own process
  // group, so that a Ctrl-C meant for the game does not close the browser it started.
  sigset_t none;
  sigemptyset(&none);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  sigaddset(&defaults, SIGCHLD);
  posix_spawnattr_setsigmask(&setup.attr, &none);
  posix_spawnattr_setsigdefault(&setup.attr, &defaults);
  posix_spawnattr_setpgroup(&setup.attr, 0);
  posix_spawnattr_setflags(
      &setup.attr,
      static_cast<short>(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP));
  // Standard output may carry the script driver's replies: the opener must not write there.
  posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&setup.actions, 1, "/dev/null", O_WRONLY, 0);

  std::vector<char> program(opener_.begin(), opener_.end());
  program.push_back('\0');
  std::vector<char> address(url.begin(), url.end());
  address.push_back('\0');
  char* argv[] = {program.data(), address.data(), nullptr};

  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, program.data(), &setup.actions, &setup.attr, argv, environ);
  if (rc != 0) {
    log_.Error("web link not opened: cannot start " + opener_ + ": " + std::strerror(rc));
    return false;
  }
  // A status of its own, so that an earlier opener ending later does not write over it.
  lastExit_ = std::make_shared<std::atomic<int>>(-1);
  ReapWhenDone(pid, lastExit_);
  log_.Info("web link opened: " + PrintableAddress(url));
  return true;
}
