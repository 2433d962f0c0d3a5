/*
 * Forks a child that is killed before a numbered step of the store's start, then checks the folder
 * it left and starts the store again in the parent. The number grows by one per round until a
 * child gets through its whole start and exits by itself, so the test needs no count of the steps.
 * Both ways of losing the file go through the same rounds.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "state/FaultyFiles.h"
#include "state/SampleSaves.h"
#include "state/SaveStoreFixture.h"

namespace fs = std::filesystem;

static SaveGame WithMoney(std::int32_t money) {
  SaveGame g = Played();
  g.money = money;
  return g;
}

// The recovery from the backup, killed before each of its steps in turn, then after its last: the
// folder always holds a "currentBase.json", and the next start always finds the backup's game.
TEST_F(SaveStoreFixture, ARecoveryKilledAtAnyStepLosesNothing) {
  struct Case {
    const char* name;
    bool fileRemoved;  // else unreadable
  };
  for (const Case c : {Case{"unreadable file", false}, Case{"file removed", true}}) {
    int killedRuns = 0;
    for (int step = 1;; ++step) {
      SCOPED_TRACE(std::string(c.name) + ", killed before step " + std::to_string(step));
      for (const std::string& name : Names()) fs::remove_all(folder / name);
      prefs.SetInt(SaveData::kPrefsKey, 1);
      Write(File(), SaveGameToJson(WithMoney(10)));
      Write(Backup(), SaveGameToJson(WithMoney(10)));
      if (c.fileRemoved) {
        fs::remove(File());
      } else {
        Write(File(), R"({"money":)");
      }

      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // Set after the fork, so only the child's copy changes and the parent's own start below
        // runs to its end.
        FaultyFiles::killBeforeCall = step;
        SaveData* store = StartScene();
        FaultyFiles::killBeforeCall = 0;
        ::_exit(store->saveGames == WithMoney(10) ? 0 : 1);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;

      if (!c.fileRemoved) {
        EXPECT_TRUE(fs::exists(fs::symlink_status(File())))
            << "the folder was left without the file";
        bool keptSomewhere = false;
        for (const std::string& name : Names()) {
          keptSomewhere = keptSomewhere || Text(folder / name) == R"({"money":)";
        }
        EXPECT_TRUE(keptSomewhere) << "the unreadable file is lost";
      }
      SaveGame starting;
      starting.money = 75;
      SaveData* store = StartScene(starting);
      EXPECT_EQ(store->saveGames, WithMoney(10)) << "the game is lost";
      EXPECT_EQ(Parse(File()), WithMoney(10));
      // The second save makes the first one's record the backup. Had the start taken the new game
      // with 75, the backup would now hold 75 in place of 10.
      ASSERT_TRUE(store->Save());
      ASSERT_TRUE(store->Save());
      EXPECT_EQ(Parse(Backup()), WithMoney(10));
      // Stands after the checks, so the round whose child finished is checked too.
      if (HasFailure() || !killed) break;
      ++killedRuns;
    }
    EXPECT_GE(killedRuns, 3) << c.name << ": the recovery made fewer steps than it must";
  }
}
