/*
 * Keeps the running score and the best score of the current mode in step with their labels and
 * with the saved values. Configure sets both at the start of a game, fresh or resumed. Points then
 * come in through AddScore, which saves them at once and raises the best score when it is passed;
 * ExtraPoint works out a bonus from the level and hands it on to AddScore.
 */
#include "board/score_manager.h"

#include "board/by_level.h"
#include "board/level_manager.h"
#include "board/mirvo_manager.h"
#include "core/game_manager.h"
#include "core/player_prefs_manager.h"
#include "platform/numbers.h"
#include "platform/scene/scene.h"
#include "platform/scene/world_drawing.h"
#include "platform/ui/label.h"
#include "screens/audio_manager.h"
#include "screens/popups_manager.h"

namespace mirvo {
namespace {

// A field cleared within the first few drops is luck, not skill.
constexpr int kDropsBeforeBonus = 5;

}  // namespace

void ScoreManager::Created() {
  const Scene& scene = GetScene();
  mirvoManager = scene.Find<MirvoManager>();
  playerPrefsManager = scene.Find<PlayerPrefsManager>();
  popupsManager = scene.Find<PopupsManager>();
  levelManager = scene.Find<LevelManager>();
  audioManager = scene.Find<AudioManager>();

  // Scores under old keys have to be moved before the first read, which would otherwise miss them.
  playerPrefsManager->CheckForNewKeys();
  bestScore = playerPrefsManager->GetBestScore(CurrentMode());
  bestScoreText->SetNumber(bestScore);
}

void ScoreManager::FirstFrame() { bestScore = playerPrefsManager->GetBestScore(CurrentMode()); }

void ScoreManager::Configure(bool getLastScore) {
  score = getLastScore ? playerPrefsManager->GetScore() : 0;
  bestScore = playerPrefsManager->GetBestScore(CurrentMode());
  // A resumed game that already holds the best score must not announce it again. Zero is left out,
  // so that a first game, with 0 against 0, still gets its announcement.
  isBestScorePopped = score != 0 && score == bestScore;
  scoreText->color = scoreColor;
  bestScoreText->color = isBestScorePopped ? bestScoreColor : scoreColor;
  scoreText->SetNumber(score);
  bestScoreText->SetNumber(bestScore);
}

void ScoreManager::AddScore(int value) {
  score = SaturatingAdd(score, value);
  playerPrefsManager->SetScore(score);
  scoreText->SetNumber(score);
  // Drawing level with the best score is not yet a new best.
  if (score <= bestScore) return;

  SetBestScore(CurrentMode(), score);
  bestScoreText->color = bestScoreColor;
  // The flag stays set until Configure runs again, so the popup comes once while the best score
  // goes on rising.
  if (!std::exchange(isBestScorePopped, true)) popupsManager->ShowPopupText("Best Score", 0);
}

void ScoreManager::SetBestScore(GameMode gameMode, std::int64_t value) {
  playerPrefsManager->SetBestScore(gameMode, value);
  // The best score of another mode is saved, but the field and the label belong to the current
  // mode.
  if (gameMode != CurrentMode()) return;
  bestScore = value;
  bestScoreText->SetNumber(bestScore);
}

void ScoreManager::ExtraPoint() {
  if (mirvoManager->DroppedTheBallCount() < kDropsBeforeBonus) return;
  // Each entry holds from its level up to the next entry. With the default settings level 24 earns
  // 25000, level 25 earns 50000 and level 50 earns 100000.
  const FromLevel<> bonus[]{{1, settings.extraPointsForUnderLv25},
                            {25, settings.extraPointsForUnderLv50},
                            {50, settings.extraPointsForLv50Above}};
  const int amount = AtLevel(bonus, levelManager->Level());

  SceneObject& object = GetScene().Instantiate(puanTextPrefab, Vec3(0), *effectsParent);
  WorldText& label = *object.Child(0).Get<WorldText>();
  label.color = bestScoreColor;
  label.text = "+" + Texts().N0(amount);
  AddScore(amount);
  audioManager->PlaySoundAndVibrate("AllPops", true, VibrationType::Short);
}

}  // namespace mirvo
