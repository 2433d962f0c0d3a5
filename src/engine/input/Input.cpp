#include "engine/input/Input.h"

void Input::Press(Vector2 position) {
  position_ = position;
  down_ = true;
  held_ = true;
  releasePending_ = false;
}

void Input::Move(Vector2 position) {
  position_ = position;
}

void Input::Release(Vector2 position) {
  position_ = position;
  up_ = true;
  // A release in the frame of its press still lets that frame see the pointer held.
  if (down_) {
    releasePending_ = true;
  } else {
    held_ = false;
  }
}

void Input::EndFrame() {
  down_ = false;
  up_ = false;
  if (releasePending_) {
    held_ = false;
    releasePending_ = false;
  }
}
