/*
 * Checks how the data and assets folders are chosen and that the headless and desktop platforms
 * provide the services a game uses. Tests that touch the disk work in a temporary folder. Inner
 * blocks destroy one platform before the next opens the same data folder, which is how settings
 * are shown to last.
 */
#include <gtest/gtest.h>

#include "engine/host/DesktopPlatform.h"
#include "engine/host/HeadlessPlatform.h"
#include "engine/platform/ClockSeed.h"
#include "engine/platform/DesktopFolders.h"
#include "engine/platform/Log.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

TEST(Folders, DefaultDataFolder) {
  // The second argument stands for XDG_DATA_HOME and the third for the home folder; an empty or
  // null second one counts as unset.
  EXPECT_EQ(DefaultDataFolder("app", "/xdg", "/home/a"), "/xdg/app");
  EXPECT_EQ(DefaultDataFolder("app", "", "/home/a"), "/home/a/.local/share/app");
  EXPECT_EQ(DefaultDataFolder("app", nullptr, "/home/a"), "/home/a/.local/share/app");
  EXPECT_EQ(DefaultDataFolder("app", "relative", "/home/a"), "/home/a/.local/share/app")
      << "a relative XDG_DATA_HOME is ignored";
}

TEST(Folders, OverridesAndCreation) {
  TempDir dir;
  MemoryLog log;
  // Neither data nor data/nested exists yet, so the missing parent has to be created as well.
  const Folders f =
      DesktopFolders({.dataDir = dir / "data/nested", .assetsDir = dir.path()}, "app", log);
  EXPECT_EQ(f.persistentDataPath, dir / "data/nested");
  EXPECT_TRUE(std::filesystem::is_directory(f.persistentDataPath)) << "created when missing";
  EXPECT_EQ(f.assetsPath, dir.path());
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(ExecutableFolder().filename(), "tests")
      << "the test binary lives in build/<preset>/tests";
  // With no assetsDir given, the assets are expected beside the executable.
  const Folders byExe = DesktopFolders({.dataDir = dir / "d"}, "app", log);
  EXPECT_EQ(byExe.assetsPath, ExecutableFolder() / "assets");
}

TEST(HeadlessPlatform, FillsEveryService) {
  TempDir dir;
  {
    HeadlessPlatform p(
        {.seed = 1, .dataDir = dir.path(), .assetsDir = dir / "assets", .language = "be_BY"});
    Platform& platform = p.platform();
    EXPECT_TRUE(platform.log && platform.prefs && platform.folders && platform.device &&
                platform.vibration && platform.webLinks && platform.random && platform.uuids &&
                platform.audio);
    // The region in be_BY does not matter: plain be gives the same name in the desktop test.
    EXPECT_EQ(p.device().systemLanguage(), "Belarusian");
    EXPECT_EQ(p.folders().assetsPath, dir / "assets");
    p.prefs().SetInt("x", 3);
    p.vibration().Vibrate();
    EXPECT_EQ(p.vibration().count(), 1);
    // A file address is refused with false and a line in the log.
    EXPECT_FALSE(platform.webLinks->OpenURL("file:///"));
    EXPECT_TRUE(p.log().Contains("web link refused"));
  }
  // The first platform is gone by now, so the 3 can only come from the folder.
  HeadlessPlatform reloaded({.dataDir = dir.path()});
  EXPECT_EQ(reloaded.prefs().GetInt("x"), 3) << "prefs live in the data folder";
  HeadlessPlatform memory({.dataDir = dir.path(), .prefsInMemory = true});
  memory.prefs().SetInt("x", 4);
  // The platform with prefs in memory set x to 4; a new one on the same folder still reads 3, so
  // that change never reached the disk.
  EXPECT_EQ(HeadlessPlatform({.dataDir = dir.path()}).prefs().GetInt("x"), 3);

  HeadlessPlatform a({.seed = 11}), b({.seed = 11});
  // Uuids follow from the seed, so two platforms with equal seeds give the same first one.
  EXPECT_EQ(a.platform().uuids->NewUuid(), b.platform().uuids->NewUuid());
  TestPlatform tp;
  EXPECT_EQ(tp.headless.folders().persistentDataPath, tp.dir.path());
}

TEST(DesktopPlatform, FillsEveryServiceButAudio) {
  TempDir dir;
  {
    DesktopPlatform p({.appName = "app",
                       .folders = {.dataDir = dir / "data", .assetsDir = dir.path()},
                       .seed = 5,
                       .language = "be"});
    Platform& platform = p.platform();
    EXPECT_TRUE(platform.log && platform.prefs && platform.folders && platform.device &&
                platform.vibration && platform.webLinks && platform.random && platform.uuids);
    EXPECT_EQ(platform.audio, nullptr) << "sound output comes with the window build";
    EXPECT_EQ(p.seed(), 5u);
    // Holds only while the platform itself draws nothing from its generator before handing it out.
    EXPECT_EQ(platform.random->Bits(), SeededRandom(5).Bits());
    EXPECT_EQ(platform.device->systemLanguage(), "Belarusian");
    platform.prefs->SetString("k", "v");
  }
  // No save is called for, so the prefs must be on disk by the time the platform is destroyed.
  EXPECT_TRUE(std::filesystem::exists(dir / "data/prefs.json"));
  // Two calls in direct succession must differ, however little the clock has moved between them.
  EXPECT_NE(ClockSeed(), ClockSeed());
  EXPECT_NE(
      DesktopPlatform({.folders = {.dataDir = dir / "data"}}).platform().prefs->GetString("k"), "");
}
