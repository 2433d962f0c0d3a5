/*
 * Draws images and texts over a finished picture, reusing the frame's quad list and its Ui layer.
 * BeginOverlay empties the list, the two adding calls fill it, and EndOverlay closes the last run,
 * uploads the quads and submits them. Draw has to come first, as it sets the screenSize_ and
 * shift_ used here.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "render/RenderPasses.h"
#include "render/SceneRenderer.h"

// What the window itself shows over the scene, after the frame.

void SceneRenderer::BeginOverlay() {
  quads_.clear();
  batches_.clear();
  batchStart_ = 0;
}

static constexpr float kNoDarken = 1;

void SceneRenderer::OverlayImage(const Rect& screen, const std::string& sprite, Color color) {
  const UiState state{{0, 0, screenSize_.x, screenSize_.y}, false, 1, kNoDarken};
  AddImage(screen, sprite, 1, ToVector(color), state);
}

void SceneRenderer::OverlayText(const Rect& screen, std::string_view text, float pixelSize,
                                TextAnchor alignment, Color color) {
  const UiState state{{0, 0, screenSize_.x, screenSize_.y}, false, 1, kNoDarken};
  AddText(screen, text, pixelSize, alignment, ToVector(color), state);
}

void SceneRenderer::EndOverlay() {
  CloseBatch(nullptr, QuadLayer::Ui);
  device_.Upload(stream_, quads_.data(), static_cast<int>(quads_.size() / 4));
  // Images and texts only: no depth to clear.
  device_.SetDepth(false, false);
  const long long drawsBefore = device_.drawCalls();
  SubmitQuads(QuadLayer::Ui,
              shift_ * glm::ortho(0.0f, screenSize_.x, 0.0f, screenSize_.y, -1.0f, 1.0f));
  // Draw assigns these counts afresh, so the overlay's are added on top.
  stats_.drawCalls += static_cast<int>(device_.drawCalls() - drawsBefore);
  stats_.quads += static_cast<int>(quads_.size() / 4);
}
