#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "minigames/PipeGaps.h"
#include "minigames/PipeMove.h"
#include "support/EngineFixture.h"

class PipeGapsTest : public EngineFixture {
 protected:
  // A pair at x whose pipes (one unit wide) stand above and below a gap around gapMiddle.
  static void Pair(Scene& s, float x, float gapMiddle) {
    GameObject* pair = s.CreateObject("Pair");
    pair->AddComponent<PipeMove>();
    pair->transform().SetLocalPosition({x, 0, 0});
    pair->CreateChild("Top")->transform().SetLocalPosition({0, gapMiddle + 3, 0});
    pair->CreateChild("Bottom")->transform().SetLocalPosition({0, gapMiddle - 3, 0});
  }
};

// The nearest pair the flyer has not left behind counts; one it has left, or one missing a pipe
// (being built or torn down), does not.
TEST_F(PipeGapsTest, TheGapAheadIsTheNearestPairNotLeftBehind) {
  Scene& s = Load([](Scene& scene) {
    Pair(scene, -4, 5);  // left behind: its right edge is at -3.5
    Pair(scene, 6, -2);
    Pair(scene, 2, 1.5f);
    GameObject* broken = scene.CreateObject("Broken");
    broken->AddComponent<PipeMove>();
    broken->CreateChild("Top");
  });
  EXPECT_FLOAT_EQ(NextGapMiddle(s, -3), 1.5f);
  EXPECT_FLOAT_EQ(NextGapMiddle(s, 2.4f), 1.5f);  // still under the pair's right half
  EXPECT_FLOAT_EQ(NextGapMiddle(s, 3), -2);
  EXPECT_FLOAT_EQ(NextGapMiddle(s, 7), 0);  // none ahead
}
