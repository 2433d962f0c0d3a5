/*
 * Defines link, rename, unlink and fsync in the program itself, so that its calls arrive here
 * first. Each one counts the call, may end the process, and then hands over to the next definition
 * the dynamic linker finds.
 */
#include "state/FaultyFiles.h"

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

static void CountAndMaybeDie() {
  // Calls are counted only while armed. With killBeforeCall at 3, two calls go through and the
  // third dies before it changes anything; SIGKILL lets no handler or destructor tidy up.
  if (FaultyFiles::killBeforeCall != 0 && ++FaultyFiles::calls == FaultyFiles::killBeforeCall) {
    ::kill(::getpid(), SIGKILL);
  }
}

template <typename F>
static F Real(const char* name) {
  // RTLD_NEXT skips the definitions below; finding those again would recurse without end.
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

extern "C" int link(const char* from, const char* to) noexcept {
  CountAndMaybeDie();
  static const auto real = Real<int (*)(const char*, const char*)>("link");
  return real(from, to);
}
extern "C" int rename(const char* from, const char* to) noexcept {
  CountAndMaybeDie();
  static const auto real = Real<int (*)(const char*, const char*)>("rename");
  return real(from, to);
}
extern "C" int unlink(const char* path) noexcept {
  CountAndMaybeDie();
  static const auto real = Real<int (*)(const char*)>("unlink");
  return real(path);
}
extern "C" int fsync(int fd) {
  CountAndMaybeDie();
  if (FaultyFiles::failSyncWith != 0) {
    errno = FaultyFiles::failSyncWith;
    return -1;
  }
  static const auto real = Real<int (*)(int)>("fsync");
  return real(fd);
}
