#include <vector>

#include "support/EngineFixture.h"

class StepReader : public ComponentOf<StepReader> {
 public:
  std::vector<float> fixedSteps;
  std::vector<float> frameSteps;
  void FixedUpdate() override { fixedSteps.push_back(scene()->engine().time().deltaTime); }
  void Update() override { frameSteps.push_back(scene()->engine().time().deltaTime); }
};

TEST_F(EngineFixture, DeltaTimeIsTheFixedStepInsideFixedUpdate) {
  StepReader* reader = nullptr;
  Load([&](Scene& s) { reader = s.CreateObject("R")->AddComponent<StepReader>(); });
  engine->Frame(0.05);  // two fixed steps, then the frame
  EXPECT_EQ(reader->fixedSteps, (std::vector<float>{0.02f, 0.02f}));
  EXPECT_EQ(reader->frameSteps, std::vector<float>{0.05f});
}
