/*
 * Hands an address to the page once WebAddressProblem finds nothing against it; true means handed
 * over, not that a tab has opened.
 */
#include "engine/platform/web/WebPageLinks.h"

#include "engine/platform/Log.h"
#include "engine/platform/WebAddress.h"
#include "engine/platform/web/BrowserCalls.h"

bool WebPageLinks::OpenURL(const std::string& url) {
  if (const auto problem = WebAddressProblem(url)) {
    log_.Warning("web link refused (" + *problem + "): " + PrintableAddress(url));
    return false;
  }
  mistmarket_open_link(url.c_str());
  log_.Info("web link opened: " + PrintableAddress(url));
  return true;
}
