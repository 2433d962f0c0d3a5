/*
 * Checks TweenManager by starting tweens on scene objects, moving time on with Frames (1/60 s
 * each) or Seconds, and reading transforms, callbacks and the number of live tweens. Starting a
 * tween returns a reference on which loops, easing and callbacks are set in a chain. Tests that
 * ask about a tween later keep its handle instead, which may still be used after the tween has
 * ended. Several tests count frames exactly, so durations and frame numbers must be changed
 * together.
 */
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTestSupport.h"

TEST_F(TweenTest, YoyoRotationEndsAtItsStartAfterAllLoops) {
  GameObject* hand = scene.CreateObject("Hand");
  hand->transform().SetEulerAngles({0, 30, 0});
  const Quaternion start = hand->transform().rotation();
  int completed = 0;
  // Ten loops of 2 s make 20 s, or 1200 frames, with 120 frames for each turn between 30 and 90
  // degrees. An even number of yoyo loops ends where the first began.
  Tween& t = tweens.Rotate(hand, {0, 90, 0}, 2.0f)
                 .SetLoops(10, LoopType::Yoyo)
                 .SetEase(Ease::Linear)
                 .OnComplete([&] { ++completed; });
  const TweenHandle h = t.handle();

  Frames(60);
  EXPECT_NEAR(hand->transform().eulerAngles().y, 60, 1e-2);
  Frames(60);
  EXPECT_NEAR(hand->transform().eulerAngles().y, 90, 1e-2) << "the end of the first loop";
  Frames(60);
  EXPECT_NEAR(hand->transform().eulerAngles().y, 60, 1e-2) << "the second loop comes back";
  // 180 frames have run, so this stops at frame 1199 of 1200.
  Frames(1199 - 180);
  EXPECT_EQ(completed, 0) << "one frame short of 20 s";
  EXPECT_TRUE(tweens.IsActive(h));
  Frames(1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tweens.IsActive(h));
  EXPECT_LT(DegreesBetween(hand->transform().rotation(), start), 1e-2f);
  // Two more loops' worth of frames: the callback must not run again.
  Frames(240);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, RotationTakesTheShortestWay) {
  GameObject* head = scene.CreateObject("Head");
  head->transform().SetEulerAngles({0, 350, 0});
  // Both name the same end rotation; neither turns more than the 20 degrees between.
  for (float endY : {10.0f, 10.0f + 3 * 360.0f}) {
    head->transform().SetEulerAngles({0, 350, 0});
    tweens.Rotate(head, {0, endY, 0}, 1.0f).SetEase(Ease::Linear);
    float turned = 0, last = 350;
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      const float y = head->transform().eulerAngles().y;
      EXPECT_LT(std::abs(DeltaAngle(last, y)), 1.0f) << "one frame turns a third of a degree";
      // Signed steps are summed because the angle wraps at 360: from 350 to 10 counts as +20. A
      // turn the long way round would add up to -340.
      turned += DeltaAngle(last, y);
      last = y;
    }
    EXPECT_NEAR(turned, 20, 1e-2) << "end " << endY;
    EXPECT_NEAR(DeltaAngle(head->transform().eulerAngles().y, 10), 0, 1e-2);
  }
}

TEST_F(TweenTest, LocalRotationLeavesTheParentOut) {
  GameObject* body = scene.CreateObject("Body");
  GameObject* arm = scene.CreateObject("Arm", body);
  body->transform().SetEulerAngles({0, 90, 0});
  tweens.Rotate(arm, {0, 0, 45}, 0.5f, Space::Self);
  // GetChild(0) is arm itself, so two tweens now drive one rotation, this one in world space. As
  // body is turned by 90 degrees, the two end rotations differ and the check shows which was
  // written last.
  tweens.Rotate(body->transform().GetChild(0)->gameObject(), {0, 0, 45}, 0.5f);
  Seconds(0.5);
  EXPECT_LT(DegreesBetween(arm->transform().rotation(), QuaternionFromEuler({0, 0, 45})), 1e-2f)
      << "the later world tween wins";
  tweens.Rotate(arm, {0, 0, 45}, 0.5f, Space::Self);
  Seconds(0.5);
  EXPECT_LT(DegreesBetween(arm->transform().localRotation(), QuaternionFromEuler({0, 0, 45})),
            1e-2f);
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweensWithoutCallbacks) {
  GameObject* model = scene.CreateObject("Model");
  GameObject* eye = scene.CreateObject("Eye", model);
  GameObject* elsewhere = scene.CreateObject("Elsewhere");
  int completed = 0;
  const TweenHandle own =
      tweens.Rotate(model, {0, 90, 0}, 2.0f).OnComplete([&] { ++completed; }).handle();
  // A sequence dies with any of its parts' targets, here a child of the destroyed object.
  TweenSequence& seq = tweens.Sequence()
                           .Append(tweens.ScaleY(elsewhere, 3, 1))
                           .Append(tweens.ScaleY(eye, 0.1f, 1))
                           .OnComplete([&] { ++completed; });
  const TweenHandle sequence = seq.handle();

  // After half a second the sequence is still in its first part, on elsewhere. The part on eye
  // would begin at 1 s, yet losing its target is enough to end the whole sequence.
  Frames(30);
  scene.Destroy(model);
  EXPECT_TRUE(tweens.IsActive(own)) << "the object goes at the end of the frame";
  Frames(1);
  EXPECT_FALSE(tweens.IsActive(own));
  EXPECT_FALSE(tweens.IsActive(sequence));
  EXPECT_FALSE(tweens.IsTweening(elsewhere));
  EXPECT_EQ(tweens.count(), 0u);
  // The scale stays part of the way: an ended sequence neither jumps to its end value nor goes
  // back.
  const float frozen = elsewhere->transform().localScale().y;
  Seconds(3);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(elsewhere->transform().localScale().y, frozen);
}

TEST_F(TweenTest, KillStopsTweensByHandleAndByTarget) {
  GameObject* a = scene.CreateObject("A");
  GameObject* b = scene.CreateObject("B");
  int completed = 0;
  const TweenHandle h = tweens.ScaleY(a, 2, 1).OnComplete([&] { ++completed; }).handle();
  tweens.ScaleY(b, 2, 1).OnComplete([&] { ++completed; });
  tweens.LocalMove(b, {1, 0, 0}, 1).OnComplete([&] { ++completed; });
  Frames(10);
  tweens.Kill(h);
  EXPECT_FALSE(tweens.IsActive(h));
  // Killing by target returns how many tweens it ended, here the scale and the move of b.
  EXPECT_EQ(tweens.Kill(b), 2);
  tweens.Kill(h);  // an ended handle stays safe
  Seconds(2);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(tweens.IsTweening(a));
  // A default handle names no tween.
  EXPECT_FALSE(tweens.IsActive(TweenHandle{}));
}

TEST_F(TweenTest, CallbacksChainTweensWithoutDrift) {
  GameObject* eye = scene.CreateObject("Eye");
  int blinks = 0;
  // The seller's way: each tween's callback starts the next, without end. 0.21 s is no whole
  // number of frames; a chain that lost the rest of a frame at each link would blink 46 times.
  std::function<void()> blink = [&] {
    // The lambda holds blink, blinks and eye by reference, so the chain may only run while this
    // test body does.
    ++blinks;
    tweens.ScaleY(eye, blinks % 2 ? 0.1f : 1.5f, 0.21f).OnComplete(blink);
  };
  tweens.ScaleY(eye, 1.5f, 0.21f).OnComplete(blink);
  Seconds(10);
  // 10 / 0.21 = 47.6, so 47 links end in time. Rounded up to whole frames, each link would take 13
  // instead of 12.6, and 600 / 13 gives only 46.
  EXPECT_EQ(blinks, 47);
  EXPECT_EQ(tweens.count(), 1u);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
  GameObject* a = scene.CreateObject("A");
  GameObject* b = scene.CreateObject("B");
  int completed = 0;
  TweenHandle later = tweens.ScaleY(b, 5, 2).OnComplete([&] { ++completed; }).handle();
  tweens.ScaleY(a, 2, 1).OnComplete([&] {
    // At 1 s the first tween of b is half-way through its 2 s, so its callback never runs. The
    // final 10, not 11, comes from the replacement alone.
    tweens.Kill(later);
    tweens.Kill(a);  // nothing left: the finished tween is no longer the target's
    later = tweens.Rotate(b, {0, 45, 0}, 1).OnComplete([&] { completed += 10; }).handle();
  });
  Seconds(1);
  EXPECT_TRUE(tweens.IsActive(later));
  Seconds(1);
  EXPECT_EQ(completed, 10);
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, ScaleAndValueTweensEndAtTheirEndValues) {
  GameObject* eye = scene.CreateObject("Eye");
  // Three different parts show that ScaleY leaves x and z as they are.
  eye->transform().SetLocalScale({2, 1, 3});
  struct Panel {
    float fill = 0;
    Vector2 anchoredPosition{-1140, 0};
    Vector3 tint{0, 0, 0};
  } panel;
  tweens.ScaleY(eye, 0.1f, 0.2f);
  tweens.To<float>(
      eye, [&] { return panel.fill; }, [&](float v) { panel.fill = v; }, 0.7f, 0.4f);
  tweens.To<Vector2>(
      eye, [&] { return panel.anchoredPosition; }, [&](Vector2 v) { panel.anchoredPosition = v; },
      Vector2{0, 0}, 0.4f);
  // A tween without a target object plays as well; it works through the getter and setter alone.
  tweens.To<Vector3>(
      nullptr, [&] { return panel.tint; }, [&](Vector3 v) { panel.tint = v; },
      Vector3{1, 0.5f, 0.25f}, 0.4f);
  // 12 frames are 0.2 s: the end of the scale tween and half-way for the other three.
  Frames(12);
  EXPECT_EQ(eye->transform().localScale(), Vector3(2, 0.1f, 3));
  // Out-quad at half the time has covered 1 - 0.5 * 0.5 = 0.75 of the way, so x is near -285.
  EXPECT_GT(panel.anchoredPosition.x, -570) << "out-quad is past half-way at half the time";
  Frames(12);
  // Compared exactly: the last step must set the end value itself, not a rounded blend.
  EXPECT_EQ(panel.fill, 0.7f);
  EXPECT_EQ(panel.anchoredPosition, Vector2(0, 0));
  EXPECT_EQ(panel.tint, Vector3(1, 0.5f, 0.25f));

  tweens.LocalScale(eye, {1, 1, 1}, 0.5f);
  tweens.LocalMove(eye, {0, 2, 0}, 0.5f);
  Seconds(0.5);
  EXPECT_EQ(eye->transform().localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(eye->transform().localPosition(), Vector3(0, 2, 0));
}

TEST_F(TweenTest, InactiveTargetsKeepPlaying) {
  GameObject* panel = scene.CreateObject("Panel");
  tweens.LocalMove(panel, {0, 100, 0}, 0.5f);
  Frames(10);
  panel->SetActive(false);
  Seconds(0.5);
  EXPECT_EQ(panel->transform().localPosition(), Vector3(0, 100, 0));
}

TEST_F(TweenTest, TweenThatAParentsOnDestroyStartsOnItsChildGoesWithTheChild) {
  struct Closer : ComponentOf<Closer> {
    void OnDestroy() override {
      GameObject* child = transform().GetChild(0)->gameObject();
      // This tween starts while its target's parent is already being destroyed, so the child's own
      // end must still remove it.
      scene()->System<TweenManager>().LocalMove(child, {0, 5, 0}, 1.0f);
    }
  };
  GameObject* parent = scene.CreateObject("Panel");
  parent->CreateChild("Label");
  parent->AddComponent<Closer>();
  scene.Destroy(parent);
  Frames(1);
  EXPECT_EQ(tweens.count(), 0u);
  Frames(60);  // would move a freed child
}

TEST_F(TweenTest, FrozenTimeHoldsSceneTweensAndPlaysUnscaledOnes) {
  GameObject* game = scene.CreateObject("Game");
  GameObject* advert = scene.CreateObject("Advert");
  tweens.LocalMove(game, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
  bool shown = false;
  tweens.LocalMove(advert, {0, 10, 0}, 1.0f).SetEase(Ease::Linear).SetUnscaled().OnComplete([&] {
    shown = true;
  });
  engine->SetTimeScale(0);
  Frames(30);
  EXPECT_NEAR(game->transform().localPosition().y, 0, 1e-4);
  EXPECT_NEAR(advert->transform().localPosition().y, 5, 1e-3);
  Frames(30);
  EXPECT_TRUE(shown);
  // The 60 frozen frames are not made up for: game starts from 0 now and is half-way after 30
  // frames.
  engine->SetTimeScale(1);
  Frames(30);
  EXPECT_NEAR(game->transform().localPosition().y, 5, 1e-3);
}

TEST_F(TweenTest, TweenOfATargetFreedOutsideTheSceneEndsWithoutTouchingIt) {
  auto loose = std::make_unique<GameObject>("Loose", nullptr);  // no scene tells the tweens
  bool completed = false;
  // The target stands once inside a sequence and once in a plain tween below, as both must notice
  // that it is gone.
  tweens.Sequence().Append(tweens.LocalMove(loose.get(), {0, 1, 0}, 1.0f)).OnComplete([&] {
    completed = true;
  });
  tweens.LocalScale(loose.get(), {2, 2, 2}, 1.0f);
  loose.reset();
  Frames(90);
  EXPECT_EQ(tweens.count(), 0u);
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ScaledTweenMadeByAnUnscaledOnesCallbackWaitsWhileTimeIsFrozen) {
  GameObject* advert = scene.CreateObject("Advert");
  GameObject* game = scene.CreateObject("Game");
  // 0.26 s is 15.6 frames, so the callback runs with 0.4 of a frame left over. A chained tween
  // normally takes that rest, but it is unscaled time, and the scaled tween started here must not
  // move by it.
  tweens.LocalMove(advert, {0, 1, 0}, 0.26f).SetUnscaled().OnComplete([&] {
    tweens.LocalMove(game, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
  });
  engine->SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(game->transform().localPosition().y, 0.0f) << "time is frozen";
  engine->SetTimeScale(1);
  Seconds(0.5);
  EXPECT_NEAR(game->transform().localPosition().y, 5, 1e-3);
}

TEST_F(TweenTest, UnscaledTweenEndsAcrossAStall) {
  GameObject* advert = scene.CreateObject("Advert");
  tweens.LocalMove(advert, {0, 10, 0}, 3.0f).SetEase(Ease::Linear).SetUnscaled();
  Frames(1);
  // One frame of 5 s passes the whole 3 s, and the tween must stop exactly at its end value.
  engine->Frame(5.0);
  EXPECT_EQ(advert->transform().localPosition().y, 10.0f);
}
