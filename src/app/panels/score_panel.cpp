// Score and level with their bests: above the board, or on its two sides in landscape.
#include "app/panels/panels.h"
#include "core/game_manager.h"
#include "tutorial/tutorial_manager.h"

namespace mirvo {
namespace {

constexpr float kRadius = 36;

constexpr float kLandscapeBoardGap = 920;

View Counter(const GameKit& kit, const char* entry, Label*& value, Label*& best) {
  const float scale = kit.IsLandscape() ? 1.3f : 1;
  const View lines = kit.Column({
      kit.Caption(UiText(entry)).FontSize(28 * scale).Bold(),
      kit.Text("0").FontSize(72 * scale).Bold().Into(value),
      kit.Row({kit.Icon("crown", 32 * scale).Tint(theme::kGold),
               kit.Text().FontSize(32 * scale).Bold().Into(best)})
          .Gap(10),
  });
  return kit.Stack({lines.Gap(-6).Padding(24, 16 * scale)}).Fill(theme::kReadout, kRadius);
}

}  // namespace

View ScorePanel(const GameKit& kit, View scoreGroup) {
  auto& scores = kit.Find<ScoreManager>();
  auto& levels = kit.Find<LevelManager>();
  scores.scoreColor = levels.levelColor = theme::kText;
  scores.bestScoreColor = levels.bestLevelColor = theme::kGold;

  const View score = Counter(kit, "Score Caption", scores.scoreText, scores.bestScoreText);
  const View level = Counter(kit, "Level Caption", levels.levelText, levels.bestLevelText);
  levels.levelText->SetNumber(1);
  Highlightable(kit, level, kRadius).Into(kit.Find<TutorialManager>().levelGroup);

  if (kit.IsLandscape()) {
    scoreGroup.Holding({score.Width(720), level.Width(720)}).Gap(kLandscapeBoardGap);
  } else {
    scoreGroup.Holding({score.Grow(2), level.Grow(1)}).Gap(20);
  }
  const View panel =
      kit.Stack({scoreGroup.AlignY(Align::Start)}).Padding(30, kit.IsLandscape() ? 404 : 24);

  // Behind a menu with no game to return to, the numbers would be those of a game that is gone.
  return kit.EachFrame(panel, [scoreGroup, &core = kit.Find<MirvoManager>()] {
    const bool leadsToTitle = CurrentState() == GameState::MENU &&
                              GameManager::Instance->LastGameState() == GameState::MAINMENU;
    scoreGroup.Object().SetActive(!leadsToTitle || core.IsGameLoaded());
  });
}

}  // namespace mirvo
