/*
 * Sums up skipped listeners in one warning naming the component type, event and object, and stays
 * silent without skips or a scene.
 */
#include "engine/ui/Selectable.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

void Selectable::LogSkippedListeners(int skipped, const char* event) const {
  if (skipped == 0 || !scene()) return;
  scene()->log().Warning(TypeName() + "." + event + " on \"" + gameObject()->name + "\": skipped " +
                         std::to_string(skipped) + " listener(s) whose target was destroyed");
}
