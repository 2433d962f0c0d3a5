#pragma once
#include <string>

#include "engine/core/Component.h"

class GameObject;
class Image;
class SaveData;

// The settings panel's three switches. Each flips its flag of the save record, shows its on or
// off picture and writes the file at once; music and sound also switch their holders in the scene.
class SettingScript : public ComponentOf<SettingScript> {
 public:
  std::string onMusic, offMusic;
  std::string onVibration, offVibration;
  std::string onSound, offSound;
  Ref<Image> music;
  Ref<Image> sound;
  Ref<Image> vibration;
  Ref<GameObject> objectMusic;  // carries the background music's source
  Ref<GameObject> objectSound;  // the sound effects are under it
  Ref<SaveData> data;

  void Reflect(FieldVisitor& v) override;
  // Each time the panel is shown: the pictures follow the flags.
  void OnEnable() override;

  void OnMusic();
  void OnSound();
  void OnVibration();
};
