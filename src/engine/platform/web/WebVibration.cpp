/*
 * A refusal by the browser (0) does not reach the fallback; a negative answer does.
 */
#include "engine/platform/web/WebVibration.h"

#include "engine/platform/web/BrowserCalls.h"

void WebVibration::Vibrate() {
  if (mistmarket_vibrate(kMilliseconds) < 0) fallback_.Vibrate();
}
