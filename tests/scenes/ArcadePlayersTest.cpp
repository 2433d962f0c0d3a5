// Scripted players prove the tuning of the flying and the dodging scenes: each plays as a person
// with ordinary tapping would, on scene time, through the same input as a finger.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "engine/core/GameObject.h"
#include "minigames/CircleController.h"
#include "minigames/EnemyMove.h"
#include "minigames/Player.h"
#include "support/ArcadeFixture.h"
#include "support/ScriptedFlyer.h"

class ArcadePlayers : public ArcadeFixture {};

TEST_F(ArcadePlayers, AFlyerTappingBelowTheGapsMiddlePassesTwentyGaps) {
  Open("Skyflit");
  Tap();  // the start prompt
  const int gaps = Fly(*this, 1000, 120);
  std::cout << "scripted flyer: " << gaps << " gaps in " << engine.time().time << " s\n";
  EXPECT_GE(gaps, 20);
}

// Where the token will be after t seconds if the ring keeps turning one way.
static Vector2 TokenAfter(const CircleController& circle, const Transform& token, bool clockwise,
                          float t) {
  const Vector3 centre = circle.transform().position();
  const Vector3 p = token.position();
  const float degreesPerSecond = circle.speed / 0.02f;
  const float turn = (clockwise ? -1.0f : 1.0f) * degreesPerSecond * t * 3.14159265f / 180;
  const float dx = p.x - centre.x, dy = p.y - centre.y;
  return {centre.x + dx * std::cos(turn) - dy * std::sin(turn),
          centre.y + dx * std::sin(turn) + dy * std::cos(turn)};
}

// The first moment within the horizon at which an "Enemy" part comes within reach of the token
// turning that way; the horizon itself when none does.
static float FirstThreat(Scene& scene, const CircleController& circle, const Transform& token,
                         bool clockwise, float horizon, float reach) {
  for (float t = 0; t < horizon; t += 0.05f) {
    const Vector2 me = TokenAfter(circle, token, clockwise, t);
    for (EnemyMove* obstacle : scene.FindObjectsOfType<EnemyMove>()) {
      const Transform* drip = obstacle->transform().Find("Drip");
      if (!drip) continue;
      const Vector3 at = drip->position();
      const float x = at.x - obstacle->speed * t;
      if (std::hypot(x - me.x, at.y - me.y) < reach) return t;
    }
  }
  return horizon;
}

TEST_F(ArcadePlayers, ADodgerTurningAwayFromNearObstaclesLastsThirtySeconds) {
  Open("Boundly");
  Tap();  // the start prompt
  CircleController& circle = The<CircleController>();
  Player& player = The<Player>();
  const Transform& token = player.transform();
  const double start = engine.time().time;
  constexpr float kHorizon = 0.6f, kReach = 1.0f;  // the drip tip's body and the token's
  constexpr int kHoldFrames = 6;                   // a tap of a tenth of a second
  int waitFrames = 0;
  while (!player.isDead && engine.time().time - start < 120) {
    const bool clockwise = !circle.isClick;
    if (waitFrames > 0) {
      --waitFrames;
    } else if (FirstThreat(scene(), circle, token, clockwise, kHorizon, kReach) < kHorizon &&
               FirstThreat(scene(), circle, token, !clockwise, kHorizon, kReach) >= kHorizon) {
      Tap(kHoldFrames);  // the turn comes as the finger lifts
      waitFrames = 6;
      continue;
    }
    Frame();
  }
  const double lasted = engine.time().time - start;
  std::cout << "scripted dodger: " << lasted << " s, " << player.realScore << " drops\n";
  EXPECT_GE(lasted, 30);
}
