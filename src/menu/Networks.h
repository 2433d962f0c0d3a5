#pragma once
#include <string>

#include "engine/core/Component.h"

// Opens a web address through the platform's web links (http and https only).
class Networks : public ComponentOf<Networks> {
 public:
  // The address is the argument configured on the calling control.
  void OpenUrl(const std::string& url);
};
