#pragma once
#include <string>

#include "engine/core/Component.h"

class GameObject;
class Image;
class SaveData;
class Text;

// The money and reputation display of the main scene, and the music and sound switches applied
// when the scene starts. It keeps nothing of its own: every refresh reads the store.
class UpdateUI : public ComponentOf<UpdateUI> {
 public:
  Ref<SaveData> data;
  Ref<Text> _money;
  Ref<Text> _rutation;
  std::string _badRutationIcon;
  std::string _goodRutationIcon;
  std::string _badRutationPanel;
  std::string _goodRutationPanel;
  Ref<Image> rutationIcon;
  Ref<Image> rutationPanel;
  Ref<GameObject> music;
  Ref<GameObject> sound;

  void Start() override;
  void UpdateResourseUI();
  void Reflect(FieldVisitor& v) override;
};
