/*
 * Keeps three switch pictures in step with the flags of the save record. The record is the only
 * state: OnEnable draws from it, and each handler flips one flag, redraws its picture from the new
 * value, applies it to the scene where there is something to apply, and saves last.
 */
#include "menu/SettingScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "state/SaveData.h"

void SettingScript::Reflect(FieldVisitor& v) {
  v("onMusic", onMusic);
  v("offMusic", offMusic);
  v("onVibration", onVibration);
  v("offVibration", offVibration);
  v("onSound", onSound);
  v("offSound", offSound);
  v("music", music);
  v("sound", sound);
  v("vibration", vibration);
  v("objectMusic", objectMusic);
  v("objectSound", objectSound);
  v("data", data);
}

// The text in what only names the image for Required.
static void Show(const Ref<Image>& image, const char* what, bool on, const std::string& onPicture,
                 const std::string& offPicture) {
  Required(image, what).sprite = on ? onPicture : offPicture;
}

void SettingScript::OnEnable() {
  const SaveGame& record = Required(data, "save store of the settings").saveGames;
  Show(music, "music switch", record.music, onMusic, offMusic);
  Show(sound, "sound switch", record.sound, onSound, offSound);
  Show(vibration, "vibration switch", record.vibration, onVibration, offVibration);
}

void SettingScript::OnMusic() {
  SaveData& store = Required(data, "save store of the settings");
  // Flips the flag and keeps the new value in one go: a stored true becomes false, and on is false
  // too.
  const bool on = store.saveGames.music = !store.saveGames.music;
  Show(music, "music switch", on, onMusic, offMusic);
  GameObject& holder = Required(objectMusic, "objectMusic of the settings");
  holder.SetActive(on);
  // Play comes after SetActive, so the source is asked to start only once its holder is active.
  if (on) Required(holder.GetComponent<AudioSource>(), "music source").Play();
  store.Save();
}

void SettingScript::OnSound() {
  SaveData& store = Required(data, "save store of the settings");
  const bool on = store.saveGames.sound = !store.saveGames.sound;
  Show(sound, "sound switch", on, onSound, offSound);
  // Unlike the music, nothing is played here; switching the holder is enough for effects that are
  // started by their own events.
  Required(objectSound, "objectSound of the settings").SetActive(on);
  store.Save();
}

// No scene object follows this flag; the mini-games read it from the record at the moment they
// would vibrate.
void SettingScript::OnVibration() {
  SaveData& store = Required(data, "save store of the settings");
  const bool on = store.saveGames.vibration = !store.saveGames.vibration;
  Show(vibration, "vibration switch", on, onVibration, offVibration);
  store.Save();
}
