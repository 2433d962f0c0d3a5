#include "minigames/MiniGameReturn.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "state/SaveData.h"

bool MiniGameReturn::CheckAds(Component& from, SaveData& data, GameObject& adsView,
                              const std::string& nameScene) {
  std::int32_t& counter = data.saveGames.amountAdsCheck;
  // A counter above the limit (an edited file) shows the advert; a negative one only counts up.
  // A save that fails does not stop the press: the store keeps the record for the next scene.
  if (counter > kScenesBetweenAdverts - 1) {
    counter = 0;
    data.Save();
    adsView.SetActive(true);
    return false;
  }
  ++counter;
  data.Save();
  return from.scene()->engine().LoadScene(nameScene);
}

// Either holder may be null and is then skipped.
void MiniGameReturn::ApplySoundSwitches(const SaveGame& record, GameObject* music,
                                        GameObject* sound) {
  if (music) music->SetActive(record.music);
  if (sound) sound->SetActive(record.sound);
}
