/*
 * Fills in a freshly made popup from a signed amount and a resource number, and later destroys the
 * popup's whole object. EventManager::UpdateInfo calls OnSpawnGameObject right after instantiating
 * the template.
 */
#include "events/DestroyEventInfo.h"

#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Vibration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/Resource.h"
#include "state/SaveData.h"

void DestroyEventInfo::Reflect(FieldVisitor& v) {
  v("spriteBad", spriteBad);
  v("spriteGood", spriteGood);
  v("spriteMoney", spriteMoney);
  v("imageSprite", imageSprite);
  v("text", text);
}

void DestroyEventInfo::OnSpawnGameObject(std::int32_t count, std::int32_t type) {
  if (count == 0) return;
  Required(imageSprite, "picture configured for the popup");
  Required(text, "text configured for the popup");
  // Reputation picks its picture by sign, money has one for both, and any other type keeps the
  // template's picture.
  if (type == static_cast<std::int32_t>(Resource::rutation)) {
    imageSprite->sprite = count < 0 ? spriteBad : spriteGood;
  } else if (type == static_cast<std::int32_t>(Resource::money)) {
    imageSprite->sprite = spriteMoney;
  }

  const SaveData& store =
      Required(scene()->FindObjectOfType<SaveData>(), "save store in the scene");
  if (store.saveGames.vibration) {
    if (Vibration* vibration = scene()->platform().vibration) vibration->Vibrate();
  }

  // Only gains need a sign added, since to_string already writes the minus: 5 gives "+5", -5 gives
  // "-5".
  text->text = std::string(count > 0 ? "+" : "").append(std::to_string(count));
}

void DestroyEventInfo::LastLiveGameObject() {
  scene()->Destroy(gameObject());
}
