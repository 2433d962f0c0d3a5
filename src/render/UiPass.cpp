/*
 * Walks a canvas's tree depth first and turns it into quads, grouped into batches, and a list of
 * meshes, with an object's own graphics before its children so that children lie over it.
 * CollectCanvas starts the walk and CollectUi recurses, handing each child a copy of the UiState,
 * so fade, darkening and clip pass down but not across to siblings. Layout is in canvas units;
 * boxes are multiplied by the scale factor before AddImage and AddText make quads of them. A batch
 * must be closed before the clip changes or a mesh comes in between, since its quads share one
 * state.
 */
#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FinalComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPointer.h"
#include "render/RenderPasses.h"
#include "render/SceneRenderer.h"

static constexpr float kDisabledAlpha = 0.4f;
static constexpr float kPressedScale = 0.95f;
static constexpr float kPressedDarken = 0.8f;

// Cuts the box along the four xs and four ys into up to nine quads, and trims them on the right
// where fillAmount ends.
void SceneRenderer::AddImage(const Rect& screen, const std::string& sprite, float fillAmount,
                             Vector4 color, const UiState& state) {
  const SpriteAtlas::Region& r = SpriteFor(sprite);
  const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
  if (fill <= 0 || screen.empty()) return;
  // Nine parts: the border keeps its size (shrunk when the box is smaller than two borders).
  const float bx = std::min(r.border, screen.width / 2), by = std::min(r.border, screen.height / 2);
  // The border as a share of the atlas region: a region 0.25 wide in u, 64 texels across with a
  // border of 16, gives 0.0625. It is not reduced along with bx, so in a small box the whole
  // corner is squeezed rather than cropped.
  const float du = (r.u1 - r.u0) * (r.width ? r.border / static_cast<float>(r.width) : 0);
  const float dv = (r.v1 - r.v0) * (r.height ? r.border / static_cast<float>(r.height) : 0);
  // With a border of 16 in a box 20 wide, bx is 10 and the columns end at 0, 10, 10 and 20: the
  // middle one is empty and is skipped below.
  const float xs[4] = {screen.x, screen.x + bx, screen.xMax() - bx, screen.xMax()};
  const float ys[4] = {screen.y, screen.y + by, screen.yMax() - by, screen.yMax()};
  const float us[4] = {r.u0, r.u0 + du, r.u1 - du, r.u1};
  // Rows of the picture run down, screen y runs up.
  const float vs[4] = {r.v1, r.v1 - dv, r.v0 + dv, r.v0};
  const float cutX = screen.x + screen.width * fill;
  // A plain opaque image over the whole screen, unclipped and unshaken, hides all the world.
  if (sprite.empty() && fill >= 1 && color.w >= 1 && !state.clipped && viewOffset == Vector2(0) &&
      screen.x <= 0 && screen.y <= 0 && screen.xMax() >= screenSize_.x &&
      screen.yMax() >= screenSize_.y) {
    worldCovered_ = true;
  }
  const int parts = r.border > 0 ? 3 : 1;
  for (int j = 0; j < parts; ++j) {
    for (int i = 0; i < parts; ++i) {
      // Without a border the single part spans from the first to the last grid line.
      const int i0 = parts == 1 ? 0 : i, i1 = parts == 1 ? 3 : i + 1;
      const int j0 = parts == 1 ? 0 : j, j1 = parts == 1 ? 3 : j + 1;
      float x0 = xs[i0], x1 = xs[i1], u0 = us[i0], u1 = us[i1];
      if (x0 >= cutX) continue;
      if (x1 > cutX) {
        // The picture is cut, not squeezed: a part from 0 to 100 cut at 25 keeps the first quarter
        // of its u range. This needs the old x1, so x1 is changed afterwards.
        u1 = u0 + (u1 - u0) * (cutX - x0) / (x1 - x0);
        x1 = cutX;
      }
      const float y0 = ys[j0], y1 = ys[j1];
      if (x1 <= x0 || y1 <= y0) continue;
      AddQuad({x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, {u0, vs[j0], u1, vs[j1]}, color,
              kQuadKindSprite);
    }
  }
}

// With a key the glyphs come from the layout kept under it; without one they are laid out anew in
// the shared glyphs_. Colour is no part of the layout, so a fading text is not laid out again, but
// one that moves is, as its box changes.
void SceneRenderer::AddText(const Rect& screen, std::string_view text, float pixelSize,
                            TextAnchor alignment, Vector4 color, const UiState&, const void* key) {
  const std::vector<Font::PlacedGlyph>* glyphs = &glyphs_;
  if (key) {
    // A text's layout is kept until its text, size, box or alignment changes.
    TextLayout& kept = textLayouts_[key];
    kept.usedInFrame = frame_;
    if (!kept.laidOut || kept.text != text || kept.pixelSize != pixelSize ||
        !(kept.box == screen) || kept.alignment != alignment) {
      kept.text.assign(text);
      kept.pixelSize = pixelSize;
      kept.box = screen;
      kept.alignment = alignment;
      kept.laidOut = true;
      kept.glyphs.clear();
      font_->LayOut(text, pixelSize, screen, alignment, kept.glyphs);
    }
    glyphs = &kept.glyphs;
  } else {
    glyphs_.clear();
    font_->LayOut(text, pixelSize, screen, alignment, glyphs_);
  }
  for (const Font::PlacedGlyph& g : *glyphs) {
    AddQuad({g.x0, g.y0, 0}, {g.x1, g.y0, 0}, {g.x1, g.y1, 0}, {g.x0, g.y1, 0},
            {g.u0, g.v0, g.u1, g.v1}, color, kQuadKindGlyph);
  }
}

static Rect Scaled(const Rect& r, float s) {
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

// The centre stays put: x 100 and width 200 about 200 at 0.95 become x 105 and width 190.
static Rect ScaledAbout(const Rect& r, Vector2 centre, float s) {
  return {centre.x + (r.x - centre.x) * s, centre.y + (r.y - centre.y) * s, r.width * s,
          r.height * s};
}

// Takes state by value, since it changes it for this object and its descendants. An object without
// a RectTransform hands its parent's placement on.
void SceneRenderer::CollectUi(GameObject& object, const RectTransform::Placement& parent,
                              UiState state, float scaleFactor, const Selectable* pressed) {
  if (!object.activeSelf()) return;
  if (auto* nested = FinalComponent<Canvas>(object); nested && !nested->enabled()) return;
  const auto* rect = FinalComponent<RectTransform>(object);
  const RectTransform::Placement mine = rect ? rect->PlacementIn(parent) : parent;
  Rect screen = Scaled(mine.WorldRect(), scaleFactor);
  // Wholly outside the clip (a card scrolled out of its view): nothing of it would show, so
  // neither it nor what it holds is laid out or drawn. Boxes of no size are left to their
  // children, which may stand anywhere.
  if (state.clipped && !screen.empty() &&
      (screen.xMax() < state.clip.x || screen.x > state.clip.xMax() ||
       screen.yMax() < state.clip.y || screen.y > state.clip.yMax())) {
    // Counts once for the whole branch, not for each object in it.
    ++stats_.uiClippedOut;
    return;
  }

  // Settles the state before anything is drawn, because a Selectable or Mask may come after the
  // graphic it affects in the component list.
  bool clips = false;
  bool showOwnGraphic = true;
  for (const auto& c : object.components()) {
    if (!c->enabled()) continue;
    if (auto* selectable = dynamic_cast<const Selectable*>(c.get())) {
      // Multiplies, so a disabled control inside another disabled one is drawn at 0.4 * 0.4 = 0.16
      // of its alpha.
      if (!selectable->interactable) state.alpha *= kDisabledAlpha;
      if (selectable == pressed) state.darken *= kPressedDarken;
    } else if (auto* mask = dynamic_cast<const Mask*>(c.get())) {
      clips = true;
      showOwnGraphic = mask->showMaskGraphic;
    } else if (dynamic_cast<const RectMask2D*>(c.get())) {
      clips = true;
    }
  }
  if (pressed && pressed->gameObject() == &object) {
    // A pressed button shrinks a little about its centre, with what it holds.
    screen = ScaledAbout(screen, screen.center(), kPressedScale);
  }
  if (showOwnGraphic) {
    for (const auto& c : object.components()) {
      if (!c->enabled()) continue;
      if (auto* renderer = dynamic_cast<const MeshRenderer*>(c.get())) {
        // A 3D object in the UI (a model shown on a panel): drawn where it stands in the order.
        CloseBatch(&state, QuadLayer::Ui);
        const std::size_t before = uiMeshes_.size();
        // Both lists are uiMeshes_, so opaque and see-through meshes stay in tree order. The batch
        // pushed below has no quads and carries the mesh's index instead.
        AddMesh(object, *renderer, Matrix4(1), uiMeshes_, uiMeshes_);
        if (uiMeshes_.size() > before)
          batches_.push_back({batchStart_, 0, {}, QuadLayer::Ui, static_cast<int>(before)});
        continue;
      }
      const auto* graphic = dynamic_cast<const Graphic*>(c.get());
      if (!graphic) continue;
      Vector4 color = ToVector(graphic->color);
      color = {color.x * state.darken, color.y * state.darken, color.z * state.darken,
               color.w * state.alpha};
      if (color.w <= 0) continue;
      if (auto* image = dynamic_cast<const Image*>(graphic)) {
        AddImage(screen, image->sprite, image->fillAmount, color, state);
      } else if (auto* text = dynamic_cast<const Text*>(graphic)) {
        AddText(screen, text->text, text->fontSize * scaleFactor * mine.scale.y, text->alignment,
                color, state, text);
      }
    }
  }
  if (clips) {
    // Closed before the clip narrows, so that the object's own graphic is still drawn under the
    // outer clip. Nested clips intersect, so an inner one cannot show more than the outer.
    CloseBatch(&state, QuadLayer::Ui);
    state.clip = state.clipped ? Rect::Intersect(state.clip, screen) : screen;
    state.clipped = true;
  }
  const Transform& t = object.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = *t.GetChild(i)->gameObject();
    if (pressed && pressed->gameObject() == &object) {
      // Children follow their pressed button's shrink through a scaled placement.
      RectTransform::Placement shrunk = mine;
      // The centre is in screen pixels and placements are in canvas units, hence the division;
      // scaleFactor must not be zero.
      const Vector2 centre = (screen.center()) / scaleFactor;
      // The pivot moves towards the centre as the box's edges do: with the centre at 200, a pivot
      // at 100 goes to 105.
      shrunk.pivotPosition = centre + (mine.pivotPosition - centre) * kPressedScale;
      shrunk.scale = mine.scale * kPressedScale;
      CollectUi(child, shrunk, state, scaleFactor, nullptr);
    } else {
      CollectUi(child, mine, state, scaleFactor, pressed);
    }
  }
  // Ends the children's quads under the inner clip, before a sibling adds its own under the outer
  // one.
  if (clips) CloseBatch(&state, QuadLayer::Ui);
}

void SceneRenderer::CollectCanvas(Canvas& canvas, const Scene& scene) {
  const UiPointer* pointer = scene.FindSystem<UiPointer>();
  const Selectable* pressed = pointer ? pointer->pressedSelectable() : nullptr;
  // Starts unclipped at full alpha and brightness, so the first mask met sets the clip to its own
  // box.
  const UiState state{{0, 0, screenSize_.x, screenSize_.y}, false, 1, 1};
  const float scaleFactor = canvas.scaleFactor();
  GameObject& root = *canvas.gameObject();
  const RectTransform::Placement placement = canvas.placement();
  // The root's images are added here, ahead of the children, so they lie behind them.
  for (const auto& c : root.components()) {
    if (!c->enabled()) continue;
    if (auto* image = dynamic_cast<const Image*>(c.get())) {
      AddImage(Scaled(placement.WorldRect(), scaleFactor), image->sprite, image->fillAmount,
               ToVector(image->color), state);
    }
  }
  for (int i = 0; i < root.transform().childCount(); ++i) {
    CollectUi(*root.transform().GetChild(i)->gameObject(), placement, state, scaleFactor, pressed);
  }
  // Quads gathered since the last close would otherwise stay outside any batch of this canvas.
  CloseBatch(&state, QuadLayer::Ui);
}
