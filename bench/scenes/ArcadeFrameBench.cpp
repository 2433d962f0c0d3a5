// A frame of the flying and of the dodging game in play, headless: pairs or obstacles coming in,
// the physics step, the contacts, the copies made and destroyed on the way.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessPlatform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "minigames/Bird.h"
#include "minigames/CircleController.h"
#include "minigames/SpawnEnemy.h"
#include "scenes/Scenes.h"

static void Frames(Engine& engine, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Frame(1.0 / 60.0);
}

static void RunFrames(benchmark::State& state, Engine& engine) {
  for (auto _ : state) engine.Frame(1.0 / 60.0);
}

// The flyer started, then held where it is (a kinematic body touches no pipe), so the pairs go
// on coming for as long as the benchmark runs.
static void BM_SkyflitFrameInPlay(benchmark::State& state) {
  HeadlessPlatform platform;
  Engine engine(platform.platform());
  RegisterScenes(engine);
  engine.LoadSceneNow("Skyflit");
  Bird& bird = *engine.scene()->FindObjectOfType<Bird>();
  bird.OnStartGame();
  Frames(engine, 0.1);
  bird.physic->bodyType = RigidbodyType2D::Kinematic;
  bird.physic->velocity = {0, 0};
  Frames(engine, 6);
  RunFrames(state, engine);
}
BENCHMARK(BM_SkyflitFrameInPlay)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// Only drops come in, so the token turns and picks them up without end.
static void BM_BoundlyFrameInPlay(benchmark::State& state) {
  HeadlessPlatform platform;
  Engine engine(platform.platform());
  RegisterScenes(engine);
  engine.LoadSceneNow("Boundly");
  SpawnEnemy& spawner = *engine.scene()->FindObjectOfType<SpawnEnemy>();
  spawner.enemys = {spawner.enemys[1]};
  engine.scene()->FindObjectOfType<CircleController>()->OnFirstClick();
  Frames(engine, 12);
  RunFrames(state, engine);
}
BENCHMARK(BM_BoundlyFrameInPlay)->Iterations(3000)->Unit(benchmark::kMicrosecond);
