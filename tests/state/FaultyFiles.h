#pragma once

// A file layer under the whole test program (link, rename, unlink and fsync pass through it):
// unarmed it calls through unchanged. Armed, it kills the process before its n-th call that
// changes a folder or makes a write last (only a forked child should arm that), or fails every
// fsync with an errno, as a full disk fails a write at its sync.
struct FaultyFiles {
  static inline int killBeforeCall = 0;  // 1 for the first call; 0: never
  static inline int calls = 0;
  static inline int failSyncWith = 0;  // an errno; 0: syncs work
};
