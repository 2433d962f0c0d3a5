#pragma once
#include <cstdint>

#include "engine/core/Component.h"

class AudioSource;
class GameObject;
class SaveData;
class Text;

// The token of "Boundly", riding the ring: a "Score" it touches pays 10, the first "Enemy" ends
// the game. Dead until the first tap and again from the hit on, when it vanishes; two seconds
// later the result shows and the game's money and statistics are saved.
class Player : public ComponentOf<Player> {
 public:
  static constexpr std::int32_t kMoneyPerPickup = 10;
  static constexpr double kSecondsBeforeResult = 2;

  bool isDead = true;
  std::int32_t score = 0;  // money of this game
  Ref<Text> scoreText;
  Ref<Text> scoreTextName;
  Ref<GameObject> particals;
  Ref<GameObject> winPanel;
  Ref<Text> winPanelScore;
  Ref<SaveData> data;
  Ref<GameObject> buttonBonus;  // the result's; a game that earned nothing offers no bonus
  Ref<AudioSource> loseGame;
  Ref<AudioSource> hitPlatform;
  Ref<AudioSource> getCoin;
  std::int32_t realScore = 0;  // pickups of this game

  void Reflect(FieldVisitor& v) override;
  void OnTriggerEnter2D(Collider2D* other) override;

  // Ends the game at once: no hit sound, and whether it already ended is not asked.
  void OnDead();

 private:
  Routine Dead();
};
