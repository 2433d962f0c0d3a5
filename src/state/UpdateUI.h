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
  SaveData* data = nullptr;
  Text* _money = nullptr;
  Text* _rutation = nullptr;
  std::string _badRutationIcon;
  std::string _goodRutationIcon;
  std::string _badRutationPanel;
  std::string _goodRutationPanel;
  Image* rutationIcon = nullptr;
  Image* rutationPanel = nullptr;
  GameObject* music = nullptr;
  GameObject* sound = nullptr;

  void Start() override;
  void UpdateResourseUI();
  void Reflect(FieldVisitor& v) override;
};
