#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/BalancePlot.h"
#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "scenes/Scenes.h"
#include "support/TestPlatform.h"

// Twenty minutes of play from a first start, through the driver's command: the player earns,
// signs the first supplier, plays each mini-game and comes back to the main scene, and the plot
// is written as a page of its own.
TEST(BalanceRun, TwentyMinutesFromAFirstStartEarnSignAndPlayEachGame) {
  TestPlatform tp({.seed = 3, .assetsDir = MISTMARKET_ASSETS});
  Engine engine(tp.platform());
  RegisterScenes(engine);
  engine.LoadSceneNow(FirstSceneName(engine));
  std::ostringstream out;
  ScriptDriver driver(engine, tp.log(), tp.dir.path(), out);
  ASSERT_TRUE(driver.RunLine("balance 0.34 5")) << out.str();

  std::vector<std::string> lines;
  std::istringstream text(out.str());
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 6u) << out.str();
  EXPECT_EQ(lines.front(), "balance 0:00:00 money 400 reputation 0 contracts 0/8 stock 0 games 0");
  EXPECT_EQ(lines[lines.size() - 2], "plot balance.html");
  EXPECT_EQ(lines.back(), "ok");

  long long money = 0;
  int contracts = 0, games = 0;
  int organizations = 0;
  char clock[16];
  ASSERT_EQ(std::sscanf(lines[lines.size() - 3].c_str(),
                        "balance %15s money %lld reputation %*d contracts %d/%d stock %*d games %d",
                        clock, &money, &contracts, &organizations, &games),
            5)
      << lines[lines.size() - 3];
  // Signing spends money too, so the last reading may fall just after a contract: the run's best
  // reading is what shows that it earned.
  long long best = 0;
  for (const std::string& line : lines) {
    long long reading = 0;
    if (std::sscanf(line.c_str(), "balance %*s money %lld", &reading) == 1)
      best = std::max(best, reading);
  }
  EXPECT_GT(best, 400) << "sales and mini-games paid more than the stock cost";
  EXPECT_GE(contracts, 1);
  EXPECT_GE(games, 3) << "one of each mini-game";
  EXPECT_EQ(engine.scene()->name(), "MainScene");
  for (const std::string& logged : tp.log().TakeNew())
    EXPECT_FALSE(logged.starts_with("error")) << logged;

  std::ifstream page(tp.dir.path() / "balance.html");
  std::stringstream html;
  html << page.rdbuf();
  EXPECT_NE(html.str().find("<svg"), std::string::npos);
  EXPECT_NE(html.str().find("<polyline"), std::string::npos);
  EXPECT_EQ(html.str().find("<script"), std::string::npos) << "a page of its own";
}

TEST(BalanceRun, BadArgumentsAreRefusedBeforeAnythingRuns) {
  TestPlatform tp;
  Engine engine(tp.platform());
  RegisterScenes(engine);
  engine.LoadSceneNow(FirstSceneName(engine));
  for (const char* line : {"balance", "balance 0", "balance -1", "balance x", "balance 1 0",
                           "balance 1 2 3", "balance 101"}) {
    // Each line gets a new driver but the engine is shared, so a frame run by one refused line
    // would also show in the checks of those after it.
    std::ostringstream out;
    ScriptDriver driver(engine, tp.log(), tp.dir.path(), out);
    EXPECT_FALSE(driver.RunLine(line)) << line;
    EXPECT_TRUE(out.str().starts_with("error: ")) << line << ": " << out.str();
    EXPECT_EQ(engine.time().frameCount, 0) << line;
  }
}

// The plot's scales follow the samples: a negative reputation stays inside the picture.
TEST(BalancePlot, ScalesTakeNegativeValuesAndSigningsAreMarked) {
  const std::vector<BalanceSample> samples{
      {0, 400, 0, 0, 8, 0, 0}, {600, 1200, -40, 1, 8, 3, 2}, {1200, 3000, 25, 2, 8, 5, 4, 6.25f}};
  const std::string page = BalancePlotHtml(samples, ",");
  EXPECT_NE(page.find("<p>fastest jar: 6,25 s; longest dodge: none</p>"), std::string::npos);
  EXPECT_NE(page.find(">-40</text>"), std::string::npos);
  EXPECT_NE(page.find(">3000</text>"), std::string::npos);
  std::size_t marks = 0;
  for (std::size_t at = page.find("stroke-dasharray"); at != std::string::npos;
       at = page.find("stroke-dasharray", at + 1))
    ++marks;
  EXPECT_EQ(marks, 2u);
  EXPECT_NE(page.find(BalanceLine(samples[1])), std::string::npos);
  EXPECT_EQ(BalanceLine(samples[1]),
            "balance 0:10:00 money 1200 reputation -40 contracts 1/8 stock 3 games 2");
}
