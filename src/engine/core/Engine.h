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

// Runs one scene at a time. A frame advances scene time by its length (capped at maxFrameSeconds,
// so a stall does not jump the game) times the time scale, and unscaled time by its whole length
// (so a realtime wait or an unscaled tween that ran through an advert or a spell in the background
// has ended when the game comes back), lets the advert service answer, runs the fixed steps the
// time accumulated, then input, updates, routines, late updates and tweens, then end-of-frame
// removals and destruction and a requested scene load.
//
// Tweens move their targets after the late updates, so a LateUpdate that follows a tweened object
// reads where it stood a frame ago. To follow one without that lag, make the follower its child
// (it moves with it), or move the follower from the tween itself: a To tween whose setter places
// both.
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
  // Start-up: builds and begins a scene at once. Asked for inside a frame, or while a scene is
  // being built or unloaded, it is LoadScene: the running scene is never freed under its own calls.
  bool LoadSceneNow(const std::string& name);
  Scene* scene() const { return scene_.get(); }

  void Frame(double seconds);

  float maxFrameSeconds = 0.1f;
  // The most unscaled time one frame counts: a process suspended for longer, or a clock that
  // jumped, counts an hour. A negative frame length counts as none.
  float maxUnscaledFrameSeconds = 3600.0f;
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
  // Inside Frame, or building or unloading a scene: a scene's own calls are running.
  int busy_ = 0;
  bool applicationPaused_ = false;
};
