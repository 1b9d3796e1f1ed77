// Short messages over the board, one at a time. A request made meanwhile is dropped.
#pragma once

#include "platform/scene/world_drawing.h"

namespace mirvo {

class LevelManager;

class Combo : public Component {
 public:
  void Configure(int comboCount) { comboText->text = "x " + std::to_string(comboCount); }

  WorldText* comboText = nullptr;
};

class PopupText : public Component {
 public:
  void Configure(std::string value) { popupText->text = std::move(value); }

  WorldText* popupText = nullptr;
};

class PopupsManager : public Component {
 public:
  struct Settings {
    int comboCountForShow = 0;
    int comboMultiplesForShow = 0;
  };

  explicit PopupsManager(Settings settings) : settings(settings) {}

  void ShowCombo(int comboCount);
  // An entry of the screens' texts, followed by the value if that is above 0.
  void ShowPopupText(const std::string& entryReferenceString, int value);

  // Set by the scene.
  Template comboPopupPrefab;
  Template popupTextPrefab;
  SceneObject* popupsParent = nullptr;

 private:
  void Created() override;

  const Settings settings;
  LevelManager* levelManager = nullptr;
};

}  // namespace mirvo
