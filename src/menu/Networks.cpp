/*
 * Hands the address unchanged to the platform's web links, which must be present.
 */
#include "menu/Networks.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WebLinks.h"

void Networks::OpenUrl(const std::string& url) {
  Required(scene()->platform().webLinks, "web links of the platform").OpenURL(url);
}
