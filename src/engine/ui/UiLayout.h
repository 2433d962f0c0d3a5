#pragma once
// The layout pass. UiPointer runs it over the canvases that changed, before the pointer is handled
// and after the updates, so the game never has to; call RebuildLayout to read boxes at once after
// changing a tree in the middle of a frame.
#include <vector>

#include "engine/math/Math.h"

class Canvas;
class GameObject;
class RectTransform;
class Scene;

// What a layout group or a size fitter reads of a box: a LayoutElement's preferred size where set,
// else the preferred size of the layout group on the object, else the box's current size.
Vector2 PreferredSizeOf(const RectTransform& rect);
// The same, for a box whose current size is known.
Vector2 PreferredSizeOf(const RectTransform& rect, Vector2 currentSize);

// Fits sizes, places the children of layout groups, keeps scroll contents in bounds and writes
// the Transforms, from the object down (active objects only).
void RebuildLayout(GameObject& root);
void RebuildAllLayouts(const Scene& scene);
// The same, listing the canvases in a vector kept by the caller (no allocation once it has grown).
void RebuildAllLayouts(const Scene& scene, std::vector<Canvas*>& canvases);

// The enabled root canvases of the scene's active objects, in drawing order (sortingOrder, then
// scene order): the last one is on top.
std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene);
void CanvasesInDrawOrder(const Scene& scene, std::vector<Canvas*>& into);
// The enabled root canvases in scene order, and those sorted into drawing order (stable: equal
// sortingOrder keeps scene order), for a caller that keeps the first list.
void CanvasesInSceneOrder(const Scene& scene, std::vector<Canvas*>& into);
void SortIntoDrawOrder(const std::vector<Canvas*>& inSceneOrder, std::vector<Canvas*>& into);
