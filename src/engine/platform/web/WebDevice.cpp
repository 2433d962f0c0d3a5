/*
 * Asks the browser for its language and user agent once, at construction, and answers from the
 * stored results afterwards.
 */
#include "engine/platform/web/WebDevice.h"

#include <cstdlib>

#include "engine/platform/DesktopDevice.h"
#include "engine/platform/web/BrowserCalls.h"

// Takes over a text the page allocated: it is copied, then freed. Null gives an empty string, and
// free accepts null.
static std::string Taken(char* text) {
  std::string out = text ? text : "";
  std::free(text);
  return out;
}

RuntimePlatform PlatformFromUserAgent(std::string_view userAgent) {
  if (userAgent.find("Android") != std::string_view::npos) return RuntimePlatform::Android;
  for (const char* apple : {"iPhone", "iPad", "iPod"}) {
    if (userAgent.find(apple) != std::string_view::npos) return RuntimePlatform::IPhonePlayer;
  }
  return RuntimePlatform::Other;
}

WebDevice::WebDevice()
    : language_(LanguageNameFromLocale(Taken(mistmarket_browser_language()))),
      platform_(PlatformFromUserAgent(Taken(mistmarket_user_agent()))) {}
