#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "sellers/CharacterAnimation.h"
#include "support/EngineFixture.h"

// Angle between two rotations, in degrees.
static float DegreesBetween(Quaternion a, Quaternion b) {
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// A figure with the six parts, its root turned a quarter about the upright (the end values of the
// gestures are world orientations, whatever the figure's own turn), its left hand starting a
// little raised. Times are seconds of scene time since the animation started.
class CharacterAnimationTest : public EngineFixture {
 protected:
  CharacterAnimationTest() { Build(); }

  void Build() {
    scene = &Load([](Scene&) {});
    figure = scene->CreateObject("Seller");
    figure->transform().SetEulerAngles({0, 90, 0});
    auto* animation = figure->AddComponent<CharacterAnimation>();
    GameObject* body = figure->CreateChild("Body");
    animation->body = body;
    animation->leftHand = body->CreateChild("LeftHand");
    animation->leftHand->transform().SetEulerAngles({0, 0, 5});
    animation->rightHand = body->CreateChild("RightHand");
    animation->head = body->CreateChild("Head");
    animation->leftEye = animation->head->CreateChild("LeftEye");
    animation->rightEye = animation->head->CreateChild("RightEye");
    parts = animation;
    start = engine->time().time;
  }

  void At(double seconds) {
    while (engine->time().time < start + seconds - 1e-9) Frames(1);
  }
  TweenManager& tweens() { return scene->System<TweenManager>(); }
  static Quaternion Euler(Vector3 degrees) { return QuaternionFromEuler(degrees); }

  Scene* scene = nullptr;
  GameObject* figure = nullptr;
  CharacterAnimation* parts = nullptr;
  double start = 0;
};

TEST_F(CharacterAnimationTest, EyesBlinkAtOnceThenEvery4Point4SecondsAndOpenTo1Point5) {
  struct Sample {
    double at;
    float leftY, rightY;
  };
  // Closed near the end of each 0.2 s close, open at 1.5 after each 0.2 s open.
  for (const Sample& s :
       {Sample{0.19, 0.1f, 0.1f}, Sample{0.45, 1.5f, 1.5f}, Sample{4.35, 1.5f, 1.5f},
        Sample{4.59, 0.1f, 0.1f}, Sample{4.85, 1.5f, 1.5f}, Sample{8.99, 0.1f, 0.1f}}) {
    At(s.at);
    SCOPED_TRACE(s.at);
    EXPECT_NEAR(parts->leftEye->transform().localScale().y, s.leftY, 0.05f);
    EXPECT_NEAR(parts->rightEye->transform().localScale().y, s.rightY, 0.05f);
  }
}

TEST_F(CharacterAnimationTest, HandsSwayBackToTheirStartAndTheHeadTurnsAt20Seconds) {
  const Quaternion leftStart = parts->leftHand->transform().rotation();
  const Quaternion rightStart = parts->rightHand->transform().rotation();
  const Quaternion headStart = parts->head->transform().rotation();
  At(1);
  EXPECT_GT(DegreesBetween(parts->rightHand->transform().rotation(), rightStart), 3);
  At(19.95);
  EXPECT_LT(DegreesBetween(parts->head->transform().rotation(), headStart), 0.01f);
  At(20.02);
  EXPECT_LT(DegreesBetween(parts->leftHand->transform().rotation(), leftStart), 0.5f);
  EXPECT_LT(DegreesBetween(parts->rightHand->transform().rotation(), rightStart), 0.5f);
  // The head reaches (0, 15, 0) of the world at 22 s, though the figure is turned.
  At(22);
  EXPECT_LT(DegreesBetween(parts->head->transform().rotation(), Euler({0, 15, 0})), 1);
}

TEST_F(CharacterAnimationTest, OnePassOfTheChainTakes53Point5SecondsAndStagesNeverPileUp) {
  // The cash gesture holds the left hand out; the raised right hand is at 150 degrees.
  At(30.5);
  EXPECT_LT(DegreesBetween(parts->leftHand->transform().rotation(), Euler({77, 14, 3})), 1);
  At(49.5);
  EXPECT_LT(DegreesBetween(parts->rightHand->transform().rotation(), Euler({0, 0, 150})), 1);
  // The second pass's head turn: 53.5 s after the first.
  At(53.5 + 22);
  EXPECT_LT(DegreesBetween(parts->head->transform().rotation(), Euler({0, 15, 0})), 1);
  // Two blink sequences and at most two gesture tweens play at any time, pass after pass.
  for (double t = 76; t < 3 * 53.5; t += 0.5) {
    At(t);
    ASSERT_LE(tweens().count(), 4u) << t;
  }
}

TEST_F(CharacterAnimationTest, DestroyingTheFigureInAnyStageStopsEverything) {
  // Idle, head, cash, head tilt, raised hand.
  for (double moment : {10.0, 25.0, 31.0, 40.0, 50.0}) {
    SCOPED_TRACE(moment);
    Build();
    At(moment);
    scene->Destroy(figure);
    Frames(1);
    EXPECT_EQ(tweens().count(), 0u);
    Seconds(60);
    EXPECT_EQ(tweens().count(), 0u);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  }
}
