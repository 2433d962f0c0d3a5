/*
 * Polls the store's notice every frame, fills the label once per change of notice, and clears the
 * notice in the store when its time is up; the next Update then hides the panel.
 */
#include "state/SaveNotice.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizationManager.h"
#include "state/SaveData.h"

void SaveNotice::Reflect(FieldVisitor& v) {
  v("data", data);
  v("panel", panel);
  v("label", label);
  v("failedSeconds", failedSeconds);
  v("savedSeconds", savedSeconds);
}

static const char* KeyOf(SaveData::Notice notice) {
  switch (notice) {
    case SaveData::Notice::DiskFull:
      return "SaveNotice_DiskFull";
    case SaveData::Notice::NotSaved:
      return "SaveNotice_NotSaved";
    case SaveData::Notice::Saved:
      return "SaveNotice_Saved";
    case SaveData::Notice::None:
      break;
  }
  return "";
}

void SaveNotice::Start() {
  Required(panel, "save notice panel").SetActive(false);
}

void SaveNotice::Update() {
  SaveData::NoticeState* state = Required(data, "save store of the save notice").notice();
  GameObject& box = Required(panel, "save notice panel");
  if (!state || state->notice == SaveData::Notice::None) {
    if (box.activeSelf()) box.SetActive(false);
    // Without this reset a second notice of the same kind would match shown_ and leave the panel
    // hidden.
    shown_ = 0;
    return;
  }
  // The text is looked up only on a change, so a failure that turns into Saved while the panel is
  // open is relabelled in place.
  if (shown_ != static_cast<int>(state->notice)) {
    shown_ = static_cast<int>(state->notice);
    Required(label, "save notice label").text =
        LocalizationManager::GetLocalizedValue(KeyOf(state->notice));
    box.SetActive(true);
  }
  // Real time: behind an advert the game's time stands still, and the notice still goes.
  state->shownSeconds += scene()->engine().time().unscaledDeltaTime;
  const float limit = state->notice == SaveData::Notice::Saved ? savedSeconds : failedSeconds;
  if (state->shownSeconds >= limit) state->notice = SaveData::Notice::None;
}
