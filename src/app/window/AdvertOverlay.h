#pragma once
#include "engine/ui/UiTypes.h"

class Input;
class SceneRenderer;
class SimulatedAdNetwork;

// The simulated network's advert as the player sees it: over the whole game while a show runs, a
// picture plainly marked as a test advert, with the seconds left and a close control at the top
// right. The network is the model; this draws it and turns taps into its close (a skip before the
// end) and its click (a tap anywhere else on the advert).
class AdvertOverlay {
 public:
  explicit AdvertOverlay(SimulatedAdNetwork& network) : network_(network) {}

  bool showing() const;
  // After the scene is drawn, before the frame is presented.
  void Draw(SceneRenderer& renderer) const;
  // The pointer while the advert is on screen: the window gives it here instead of to the game.
  void HandlePointer(const Input& input);

  // In the engine's screen pixels (1080 x 1920, origin bottom-left): the close control, 48 px
  // from the top and right edges.
  static constexpr Rect kCloseRect{892, 1732, 140, 140};

 private:
  SimulatedAdNetwork& network_;
  bool pressed_ = false;
  bool pressedOnClose_ = false;
};
