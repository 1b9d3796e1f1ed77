/*
 * Creates combo and text popups as children of one parent, and uses that parent's child count as
 * the sign that a popup is still up. Both kinds share the parent, so a combo blocks a text and the
 * other way round. Nothing is queued.
 */
#include "screens/popups_manager.h"

#include "board/level_manager.h"
#include "core/game_manager.h"
#include "core/ui_text.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/scene/scene.h"

namespace mirvo {

void PopupsManager::Created() { levelManager = GetScene().Find<LevelManager>(); }

void PopupsManager::ShowCombo(int comboCount) {
  if (popupsParent->ChildCount() > 0) return;
  // With settings of 5 and 10, a combo of 5, 10 or 20 is shown and 7 is not. The tutorial shows
  // every combo from 2 up.
  const bool isWorthShowing = comboCount == settings.comboCountForShow ||
                              Remainder(comboCount, settings.comboMultiplesForShow) == 0 ||
                              (comboCount >= 2 && CurrentMode() == GameMode::TUTORIAL);
  if (!isWorthShowing) return;
  SceneObject& popup = GetScene().Instantiate(comboPopupPrefab, Vec3(0), *popupsParent);
  // The component is used unchecked, so the prefab must carry a Combo on its root object.
  popup.Get<Combo>()->Configure(comboCount);
}

void PopupsManager::ShowPopupText(const std::string& entryReferenceString, int value) {
  // Level 1 shows no text popups; combos are not held back there.
  if (popupsParent->ChildCount() > 0 || levelManager->Level() == 1) return;
  Log::Info(" Popup gösterilen mesaj = {0}", entryReferenceString);
  std::string text = Texts().Get(UiText(entryReferenceString));
  if (value > 0) text += " - " + Texts().N0(value);
  SceneObject& popup = GetScene().Instantiate(popupTextPrefab, Vec3(0), *popupsParent);
  popup.Get<PopupText>()->Configure(std::move(text));
}

}  // namespace mirvo
