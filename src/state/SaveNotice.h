#pragma once
#include "engine/core/Component.h"

class GameObject;
class SaveData;
class Text;

// Tells the player that the game is not being saved, and when it is again: the store's notice
// (SaveData::notice) shows in the panel for a few seconds, in the language in use. The time it
// has shown belongs to the notice, so a scene change in between does not show it afresh.
class SaveNotice : public ComponentOf<SaveNotice> {
 public:
  Ref<SaveData> data;
  Ref<GameObject> panel;  // hidden while there is nothing to tell
  Ref<Text> label;
  float failedSeconds = 4;
  float savedSeconds = 2;

  void Reflect(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  int shown_ = 0;  // the notice in the label (a SaveData::Notice)
};
