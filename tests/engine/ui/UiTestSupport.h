/*
 * Shared helpers that build canvases, boxes and buttons, and play finger input through the engine
 * a frame at a time. The builders write fields directly and run no frame, so a test runs one when
 * it needs the layout pass. Input points are screen pixels, while box positions and sizes are
 * canvas units.
 */
#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

// Builds UI trees and taps them.
class UiFixture : public EngineFixture {
 protected:
  static GameObject* MakeCanvas(Scene& s, const std::string& name = "Canvas",
                                int sortingOrder = 0) {
    GameObject* o = s.CreateObject(name);
    o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return o;
  }
  // A box pinned to the centre of its parent, at position (from the centre) and size.
  static RectTransform* MakeBox(GameObject* parent, const std::string& name, Vector2 position,
                                Vector2 size) {
    // The parent must already be in a scene, as the new object joins that one. Anchors and pivot
    // keep their defaults, which centre the box.
    GameObject* o = parent->scene()->CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
  }
  static Button* MakeButton(GameObject* parent, const std::string& name, Vector2 position,
                            Vector2 size) {
    GameObject* o = MakeBox(parent, name, position, size)->gameObject();
    // The Image is what a pointer hits; with it disabled, the button is no longer found.
    o->AddComponent<Image>();
    return o->AddComponent<Button>();
  }
  static Vector2 CentreOf(const GameObject* o) {
    // Taken from the screen rect, so the point fits the input at any canvas scale.
    return o->GetComponent<RectTransform>()->GetScreenRect().center();
  }

  void Tap(Vector2 at) {
    engine->input().Press(at);
    // A frame between press and release lets the UI handle them one after the other.
    Frames(1);
    engine->input().Release(at);
    Frames(1);
  }
  // Press at from, move to `to` in steps (a frame each), release there.
  void Drag(Vector2 from, Vector2 to, int steps = 5) {
    engine->input().Press(from);
    Frames(1);
    // The last step lands exactly on `to`: a drag of 150 in 5 steps moves 30 a frame. The release
    // then adds no movement.
    for (int i = 1; i <= steps; ++i) {
      engine->input().Move(from +
                           (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Frames(1);
    }
    engine->input().Release(to);
    Frames(1);
  }
};

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
  // EXPECT goes on after a mismatch, so one call reports each field that differs.
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}
