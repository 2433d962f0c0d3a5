/*
 * Advances tween sequences by a known number of 1/60 s frames and reads the animated Transforms
 * between steps. Each test's checks depend on the running total of frames since the sequence was
 * built, so changing one step shifts every later one. Covered are a single pass with pauses, a
 * yoyo and an endless restart.
 */
#include "engine/tween/TweenSequence.h"
#include "engine/tween/TweenTestSupport.h"

TEST_F(TweenTest, SequencePlaysItsPartsInOrderAndEndsAtTheirSum) {
  GameObject* head = scene.CreateObject("Head");
  GameObject* hand = scene.CreateObject("Hand");
  int completed = 0;
  tweens.Sequence()
      .Append(tweens.ScaleY(head, 2, 1))
      .AppendInterval(0.5f)
      .Append(tweens.LocalMove(hand, {0, 3, 0}, 1))
      .AppendInterval(0.25f)
      .OnComplete([&] { ++completed; });

  Frames(30);
  EXPECT_GT(head->transform().localScale().y, 1);
  EXPECT_EQ(hand->transform().localPosition(), Vector3(0, 0, 0)) << "not reached yet";
  Frames(59);  // the first part is done; the pause ends at 1.5 s
  EXPECT_EQ(head->transform().localScale().y, 2);
  EXPECT_EQ(hand->transform().localPosition(), Vector3(0, 0, 0));
  // A part takes its start values when the sequence reaches it.
  hand->transform().SetLocalPosition({0, 1, 0});
  // 30 + 59 + 31 = 120 frames, 0.5 s into the move. Out-quad gives 1 - 0.5 * 0.5 = 0.75 there, so
  // y is 1 + 2 * 0.75 = 2.5.
  Frames(31);
  EXPECT_GT(hand->transform().localPosition().y, 2) << "out-quad from 1 to 3, half-way in time";
  Frames(30);
  EXPECT_EQ(hand->transform().localPosition(), Vector3(0, 3, 0));
  Frames(14);
  EXPECT_EQ(completed, 0) << "the last pause still runs";
  // Frame 165, and 165 / 60 = 2.75 s, the sum 1 + 0.5 + 1 + 0.25.
  Frames(1);
  EXPECT_EQ(completed, 1) << "at 2.75 s";
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, YoyoSequencePlaysBackToItsStart) {
  GameObject* eye = scene.CreateObject("Eye");
  int completed = 0;
  tweens.Sequence()
      .Append(tweens.ScaleY(eye, 0.1f, 0.2f))
      .Append(tweens.ScaleY(eye, 3, 0.2f))
      .AppendInterval(0.1f)
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([&] { ++completed; });
  // One pass lasts 0.2 + 0.2 + 0.1 = 0.5 s. The pause is played on both sides of the turn, so the
  // scale holds at exactly 3 here.
  Seconds(0.5);
  EXPECT_EQ(eye->transform().localScale().y, 3);
  // Backwards: 0.1 s of pause, then 0.2 s from 3 down to 0.1. The tolerance allows for a frame
  // just beside that end.
  Seconds(0.3);
  EXPECT_NEAR(eye->transform().localScale().y, 0.1f, 0.05f) << "back through the first part's end";
  Seconds(0.2);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(eye->transform().localScale().y, 1);
}

TEST_F(TweenTest, RestartLoopsOfASequenceShowTheFirstLoopAgain) {
  GameObject* hand = scene.CreateObject("Hand");
  tweens.Sequence()
      .Append(tweens.LocalMove(hand, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .Append(tweens.LocalMove(hand, {1, 1, 0}, 0.5f).SetEase(Ease::Linear))
      .SetLoops(-1);
  // 0.25 s into the second loop x is 0.25 / 0.5 = 0.5 only if the first part starts from 0 again,
  // not from the 1 that the first loop left.
  Seconds(1.25);
  EXPECT_NEAR(hand->transform().localPosition().x, 0.5f, 1e-3f);
  EXPECT_EQ(hand->transform().localPosition().y, 0) << "the second part is back at its start";
  Seconds(100);
  EXPECT_NEAR(hand->transform().localPosition().x, 0.5f, 1e-3f) << "no drift over 100 loops";
  EXPECT_EQ(tweens.count(), 1u);
}
