#pragma once
#include <vector>

#include "engine/core/Component.h"

class GameObject;

// The tutorial overlay: its pages, in order. The paging and the closing control are wired on the
// pages' own buttons.
class TrainingManager : public ComponentOf<TrainingManager> {
 public:
  std::vector<Ref<GameObject>> slides;

  void Reflect(FieldVisitor& v) override { v("slides", slides); }
};
