#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/platform/AdvertService.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

// Frame lengths are summed in floating point; a step that is due up to this much later still runs.
static constexpr double kStepSlack = 1e-9;

Engine::Engine(Platform& platform) : platform_(platform) {}

// Marks the engine busy while a scene's calls may run.
class BusyScope {
 public:
  explicit BusyScope(int& busy) : busy_(busy) { ++busy_; }
  ~BusyScope() { --busy_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  int& busy_;
};

Engine::~Engine() {
  const BusyScope busy(busy_);
  scene_.reset();
}

void Engine::SetTimeScale(float scale) {
  time_.timeScale = std::max(0.0f, scale);
}

void Engine::SetScreenSize(int width, int height) {
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) const {
  return builders_.count(name) > 0;
}

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

const SceneBuilder* Engine::FindSceneBuilder(const std::string& name) const {
  auto it = builders_.find(name);
  return it == builders_.end() ? nullptr : &it->second;
}

bool Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    platform_.log->Error("scene \"" + name + "\" is not registered");
    return false;
  }
  pendingScene_ = name;
  return true;
}

bool Engine::LoadSceneNow(const std::string& name) {
  if (!HasScene(name)) {
    platform_.log->Error("scene \"" + name + "\" is not registered");
    return false;
  }
  if (busy_ > 0) {
    pendingScene_ = name;
    return true;
  }
  SwitchScene(name);
  return true;
}

void Engine::SwitchScene(const std::string& name) {
  // The old scene goes whole, routines included, before the new one is built. A load asked for
  // by its OnDestroy calls is not carried into the new scene.
  const BusyScope busy(busy_);
  scene_.reset();
  pendingScene_.clear();
  fixedAccumulator_ = 0;
  scene_ = std::make_unique<Scene>(*this, name);
  builders_.at(name)(*scene_);
  scene_->Begin();
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused == applicationPaused_) return;
  applicationPaused_ = paused;
  if (!scene_) return;
  // Collected first: a listener may show, hide or destroy others.
  std::vector<Ref<Component>> told;
  scene_->ForEachActive([&](GameObject& o) {
    for (Component* c : o.GetComponents<Component>()) told.emplace_back(c);
    return true;
  });
  for (const Ref<Component>& c : told) {
    if (c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
  }
}

void Engine::Frame(double seconds) {
  const BusyScope busy(busy_);
  const double length = seconds > 0 ? seconds : 0.0;  // NaN counts as none too
  const float real =
      static_cast<float>(std::min(length, static_cast<double>(maxUnscaledFrameSeconds)));
  time_.unscaledDeltaTime = real;
  time_.unscaledTime += real;
  const float dt = std::min(real, maxFrameSeconds) * time_.timeScale;
  time_.deltaTime = dt;
  time_.time += dt;
  ++time_.frameCount;
  // The advert service answers between frames, before anything of this frame runs.
  if (platform_.ads) platform_.ads->DeliverAnswers(dt);

  if (scene_) {
    fixedAccumulator_ += dt;
    int steps = 0;
    while (fixedAccumulator_ + kStepSlack >= time_.fixedDeltaTime &&
           steps < maxFixedStepsPerFrame) {
      fixedAccumulator_ -= time_.fixedDeltaTime;
      time_.fixedTime += time_.fixedDeltaTime;
      time_.deltaTime = time_.fixedDeltaTime;  // what FixedUpdate reads as its step
      scene_->RunFixedStep(time_.fixedDeltaTime);
      ++steps;
    }
    // Time the cap left behind is dropped rather than owed to later frames.
    if (fixedAccumulator_ >= time_.fixedDeltaTime) fixedAccumulator_ = 0;
    time_.deltaTime = dt;

    scene_->RunFrame(dt);
    scene_->EndOfFrame();
  }
  input_.EndFrame();

  if (!pendingScene_.empty()) {
    std::string next;
    next.swap(pendingScene_);
    SwitchScene(next);
  }
}
