#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

// Runs f in a child process and returns its exit status, or -1 when it has not finished within
// the limit (it is then killed): a call that blocks for ever fails its test instead of hanging it.
inline int ExitStatusInChild(const std::function<int()>& f, std::chrono::seconds limit) {
  const pid_t child = ::fork();
  if (child < 0) return -2;
  if (child == 0) ::_exit(f());
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}
