/*
 * Copies values from the save record to the widgets and never writes the record. Start applies the
 * two switches once; UpdateResourseUI has to be called again after money or rutation changes,
 * since nothing here watches for it.
 */
#include "state/UpdateUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/FormatNums.h"
#include "state/SaveData.h"

void UpdateUI::Reflect(FieldVisitor& v) {
  v("data", data);
  v("_money", _money);
  v("_rutation", _rutation);
  v("_badRutationIcon", _badRutationIcon);
  v("_goodRutationIcon", _goodRutationIcon);
  v("_badRutationPanel", _badRutationPanel);
  v("_goodRutationPanel", _goodRutationPanel);
  v("rutationIcon", rutationIcon);
  v("rutationPanel", rutationPanel);
  v("music", music);
  v("sound", sound);
}

void UpdateUI::Start() {
  const SaveGame& record = data->saveGames;
  music->SetActive(record.music);
  sound->SetActive(record.sound);
  UpdateResourseUI();
}

void UpdateUI::UpdateResourseUI() {
  const SaveGame& record = data->saveGames;
  _money->text = FormatNums::FormatNum(record.money);
  _rutation->text = FormatNums::FormatNum(record.rutation);
  // Zero counts as good; only a negative value picks the bad icon and panel.
  const bool bad = record.rutation < 0;
  rutationIcon->sprite = bad ? _badRutationIcon : _goodRutationIcon;
  rutationPanel->sprite = bad ? _badRutationPanel : _goodRutationPanel;
}
