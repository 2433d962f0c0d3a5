#pragma once
#include "engine/math/Math.h"

// The primary pointer (a finger, or the left mouse button), in screen pixels with the origin at
// the bottom-left corner and y pointing up. Down and up hold for the frame in which they happened;
// a press and a release inside one frame report down, held and up in that frame.
class Input {
 public:
  void Press(Vector2 position);
  void Move(Vector2 position);
  void Release(Vector2 position);

  bool pointerDown() const { return down_; }
  bool pointerHeld() const { return held_; }
  bool pointerUp() const { return up_; }
  Vector2 pointerPosition() const { return position_; }

  // Called by the engine when a frame ends.
  void EndFrame();

 private:
  Vector2 position_{0, 0};
  bool down_ = false;
  bool held_ = false;
  bool up_ = false;
  bool releasePending_ = false;
};
