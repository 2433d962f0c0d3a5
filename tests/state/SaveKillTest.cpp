#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "state/SaveStoreFixture.h"

// Record number i, unlike its neighbours in size as well as in content, so that a file cut short
// or mixed from two saves cannot pass for one of them.
static SaveGame Numbered(std::int32_t i) {
  SaveGame g;
  g.money = i;
  g.rutation = -i;
  for (std::int32_t k = 0; k < i % 97; ++k) {
    g.liquids.emplace_back("liquid-" + std::to_string(k), "Mango" + std::to_string(i), k);
  }
  g.clicker.amountTime = static_cast<float>(i % 1000) / 8;
  return g;
}

class SaveKillTest : public SaveStoreFixture {
 protected:
  // The record the file holds, checked to be one that was written whole.
  static SaveGame WrittenWhole(const std::filesystem::path& path) {
    const std::optional<SaveGame> read = Parse(path);
    if (!read) {
      ADD_FAILURE() << path << " does not read";
      return {};
    }
    EXPECT_EQ(*read, Numbered(read->money)) << path << " is not a record that was written";
    return *read;
  }
};

// A process killed at any moment of a save leaves the previous file or the new one, never less.
TEST_F(SaveKillTest, AKilledSaveLeavesAWholeFileAndBackup) {
  SaveData* store = StartScene();
  constexpr int kKills = 250;
  constexpr std::int32_t kSpan = 1'000'000;  // record numbers of one child
  std::mt19937 random(7);
  std::uniform_int_distribution<int> delayMicros(0, 1500);

  for (int kill = 1; kill <= kKills; ++kill) {
    const std::int32_t first = kill * kSpan;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      for (std::int32_t i = first;; ++i) {
        store->saveGames = Numbered(i);
        if (!store->Save()) ::_exit(1);
        if (i == first && ::write(ready[1], "s", 1) != 1) ::_exit(2);
      }
    }
    ::close(ready[1]);
    char byte = 0;
    // Wait for the first save, so that the kill falls among saves, not before them.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the saving process stopped on its own";
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    SCOPED_TRACE("kill " + std::to_string(kill));
    const SaveGame file = WrittenWhole(File());
    EXPECT_GE(file.money, first) << "the file went back to an older save";
    EXPECT_LT(file.money, first + kSpan);
    if (std::filesystem::exists(Backup())) {
      EXPECT_LE(WrittenWhole(Backup()).money, file.money);
    }
    if (HasFailure()) return;
  }

  // The next start loads the last save and clears the temporaries the killed saves left.
  const SaveGame last = *Parse(File());
  store = StartScene();
  EXPECT_EQ(store->saveGames, last);
  EXPECT_EQ(Names(), (std::vector<std::string>{SaveData::kFileName,
                                               std::string(SaveData::kFileName) + ".bak"}));
}
