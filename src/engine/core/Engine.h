#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

struct Platform;

using SceneBuilder = std::function<void(Scene&)>;

// Runs one scene at a time. A frame advances scene time by its length (capped, so a stall does
// not jump the game) times the time scale, lets the advert service answer, runs the fixed steps the
// time accumulated, then input, updates, routines, late updates and tweens, then end-of-frame
// removals and destruction and a requested scene load.
class Engine {
 public:
  explicit Engine(Platform& platform);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Platform& platform() const { return platform_; }
  Input& input() { return input_; }
  const Time& time() const { return time_; }
  // Negative scales are taken as 0.
  void SetTimeScale(float scale);

  // The platform's word that the app went to the background or came back: a change is told at
  // once to every active component of the scene (OnApplicationPause), between frames or in one.
  void SetApplicationPaused(bool paused);
  bool applicationPaused() const { return applicationPaused_; }

  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void SetScreenSize(int width, int height);

  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(const std::string& name) const;
  // The registered names in byte-wise order, and the builder of one (null when not registered):
  // tools build every scene without running it.
  std::vector<std::string> SceneNames() const;
  const SceneBuilder* FindSceneBuilder(const std::string& name) const;
  // The scene changes at the end of the current frame (or of the next one, between frames).
  // Returns false for a name that is not registered.
  bool LoadScene(const std::string& name);
  // Start-up: builds and begins a scene at once.
  bool LoadSceneNow(const std::string& name);
  Scene* scene() const { return scene_.get(); }

  void Frame(double seconds);

  float maxFrameSeconds = 0.1f;
  int maxFixedStepsPerFrame = 5;

 private:
  void SwitchScene(const std::string& name);

  Platform& platform_;
  Input input_;
  Time time_;
  double fixedAccumulator_ = 0;
  int screenWidth_ = 1080;
  int screenHeight_ = 1920;
  std::map<std::string, SceneBuilder> builders_;
  std::unique_ptr<Scene> scene_;
  std::string pendingScene_;
  bool applicationPaused_ = false;
};
