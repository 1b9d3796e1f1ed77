// The points of the running game, and the best score of its mode.
#pragma once

#include "core/game_state.h"
#include "platform/scene/scene_object.h"

namespace mirvo {

class AudioManager;
class Label;
class LevelManager;
class MirvoManager;
class PlayerPrefsManager;
class PopupsManager;

class ScoreManager : public Component {
 public:
  struct Settings {
    int extraPointsForUnderLv25 = 25000;
    int extraPointsForUnderLv50 = 50000;
    int extraPointsForLv50Above = 100000;
  };

  explicit ScoreManager(Settings settings) : settings(settings) {}

  std::int64_t Score() const { return score; }
  std::int64_t BestScore() const { return bestScore; }

  void Configure(bool getLastScore);
  void AddScore(int value);
  // The value becomes the best, without any comparison.
  void SetBestScore(GameMode gameMode, std::int64_t value);
  // The bonus for a cleared field or a chain of ten.
  void ExtraPoint();

  // Set by the scene.
  Label* scoreText = nullptr;
  Label* bestScoreText = nullptr;
  Color scoreColor;
  Color bestScoreColor;
  Template puanTextPrefab;
  SceneObject* effectsParent = nullptr;

 private:
  void Created() override;
  void FirstFrame() override;

  const Settings settings;
  bool isBestScorePopped = false;
  std::int64_t score = 0;
  std::int64_t bestScore = 0;

  MirvoManager* mirvoManager = nullptr;
  PlayerPrefsManager* playerPrefsManager = nullptr;
  PopupsManager* popupsManager = nullptr;
  LevelManager* levelManager = nullptr;
  AudioManager* audioManager = nullptr;
};

}  // namespace mirvo
