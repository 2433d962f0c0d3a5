#pragma once

// Easing curves over a tween's progress. Each maps 0 to 0 and 1 to 1 and stays within [0, 1].
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
};

// Tweens ease out-quad unless told otherwise; sequences keep their parts' timing (linear).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for a linear progress t, which is clamped to [0, 1].
float ApplyEase(Ease ease, float t);
