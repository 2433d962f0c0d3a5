#pragma once
#include <functional>

#include "engine/math/Math.h"

// What the browser's Window (BrowserWindow.cpp, over the page's canvas "#canvas") adds to the
// desktop window's interface.

// Called inside the handler of every tap or click, where a browser lets a page start its sound.
void SetBrowserGestureListener(std::function<void()> listener);

// A point of the engine's screen (pixels, y up) as a point of the page (CSS pixels from the
// top-left of the page), for the page's own tests.
Vector2 CanvasPointOf(Vector2 screenPoint, Vector2 screenSize);
