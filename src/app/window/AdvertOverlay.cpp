#include "app/window/AdvertOverlay.h"

#include <cmath>
#include <string>

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/input/Input.h"
#include "render/SceneRenderer.h"

// The palette of the game's look.
static constexpr Color kNight{0.106f, 0.071f, 0.149f, 1};
static constexpr Color kText{0.957f, 0.933f, 1.0f, 1};
static constexpr Color kAccent{0.357f, 0.906f, 0.769f, 1};
static constexpr Color kHighlight{1.0f, 0.373f, 0.635f, 1};
static constexpr Color kWhite{1, 1, 1, 1};

bool AdvertOverlay::showing() const {
  return network_.showing().has_value();
}

void AdvertOverlay::Draw(SceneRenderer& r) const {
  const std::optional<SimulatedAdNetwork::Showing> show = network_.showing();
  if (!show) return;
  // Whole seconds, rounded up: "1" until the very end, "0" only once the time is up.
  const int seconds = static_cast<int>(std::ceil(show->secondsLeft - 1e-6));
  r.BeginOverlay();
  // The background covers the whole 1080 by 1920 area and comes first, so that the rest is drawn
  // over it.
  r.OverlayImage({0, 0, 1080, 1920}, "", kNight);
  r.OverlayImage({48, 1742, 420, 120}, "", kHighlight);
  r.OverlayText({48, 1742, 420, 120}, show->testMode ? "TEST ADVERT" : "ADVERT", 44,
                TextAnchor::MiddleCenter, kNight);
  r.OverlayImage(kCloseRect, "button_close", kWhite);
  r.OverlayImage({kCloseRect.x + 30, kCloseRect.y + 30, 80, 80}, "icon_close", kWhite);

  r.OverlayImage({90, 520, 900, 1000}, "panel_event", kWhite);
  r.OverlayText({140, 1310, 800, 150}, "Mistmarket test advert", 64, TextAnchor::MiddleCenter,
                kAccent);
  r.OverlayText({140, 1140, 800, 170},
                "Shown by the simulated advert network: nothing real is advertised.", 40,
                TextAnchor::MiddleCenter, kText);
  r.OverlayText({140, 820, 800, 300}, std::to_string(seconds), 240, TextAnchor::MiddleCenter,
                kAccent);
  r.OverlayText({140, 730, 800, 90}, seconds == 1 ? "second left" : "seconds left", 40,
                TextAnchor::MiddleCenter, kText);
  r.OverlayText({140, 580, 800, 80}, "Unit " + show->adUnitId, 32, TextAnchor::MiddleCenter, kText);
  // The hint changes when the count reaches 0, since closing before then skips the advert.
  r.OverlayText({48, 200, 984, 120},
                seconds > 0 ? "Closing it now skips the advert" : "Tap the cross to close", 40,
                TextAnchor::MiddleCenter, kText);
  r.EndOverlay();
}

void AdvertOverlay::HandlePointer(const Input& input) {
  // Forgetting the press here keeps one begun on an earlier advert from acting on the next.
  if (!showing()) {
    pressed_ = false;
    return;
  }
  // The press is handled before the release, so a tap that starts and ends within one frame still
  // counts.
  if (input.pointerDown()) {
    pressed_ = true;
    pressedOnClose_ = kCloseRect.Contains(input.pointerPosition());
  }
  // A release whose press was not seen while an advert was showing is ignored.
  if (!input.pointerUp() || !pressed_) return;
  pressed_ = false;
  // A press that began on the close control closes only if it also ends there.
  if (!pressedOnClose_) {
    // A press begun elsewhere is a click wherever it ends, even over the close control.
    network_.Click();
  } else if (kCloseRect.Contains(input.pointerPosition())) {
    network_.Close();
  }
}
