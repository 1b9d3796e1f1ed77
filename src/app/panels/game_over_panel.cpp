// The end of a game: its panel, and the way on once that has been closed.
#include "app/panels/panels.h"
#include "screens/game_over_manager.h"

namespace mirvo {
namespace {

View Result(const GameKit& kit) {
  const View points = kit.Text().FontSize(104).Bold().Tint(theme::kGold);
  const auto& scores = kit.Find<ScoreManager>();
  // The panel is built before any game has been played, so the score is read when the label is
  // shown, not here.
  kit.WhenShown(points, [points, &scores] { points.As<Label>().SetNumber(scores.Score()); });
  return kit.Column({kit.Caption(UiText("Score Caption")).Bold(), points})
      .Gap(0)
      .Padding(36, 32)
      .Fill(theme::kWell, theme::kButtonRadius);
}

}  // namespace

View GameOverPanel(const GameKit& kit) {
  auto& gameOver = kit.Find<GameOverManager>();
  const View watch = kit.TextButton(UiText("Watch And Play On"),
                                    OPERATION(GameOverManager, WachRewardedAdButton), "video");
  const View newGame =
      kit.MainButton(UiText("New Game"), OPERATION(GameOverManager, NewGameButton), "plus");
  const View dialog = kit.Dialog({
      kit.TitleBar(kit.Heading(UiText("Game Over")), OPERATION(GameOverManager, CloseButton)),
      Result(kit),
      kit.Body().Into(gameOver.panelTextLocalizedStringEvent),
      watch.Into(gameOver.watchAdButton),
      newGame,
  });
  // The manager's field gets the dialog alone, not the whole panel, so closing it can leave the
  // rest on screen.
  kit.Focusing(dialog.Named("GameOver"), watch, newGame).Into(gameOver.gameOverPanel);

  // Where the play screen's controls were, clear of the finished board.
  const View wayOn =
      kit.MainButton(UiText("Menu"), OPERATION(GameOverManager, CloseButton), "menu");
  const View behind = kit.Screen({AboveBoard(kit, wayOn.Width(480))});
  const View panel = kit.Stack({behind.Hidden(), dialog});
  // Shows the button exactly when the dialog is closed. Checking each frame means that whatever
  // closes the dialog need not know about the button.
  kit.EachFrame(panel,
                [behind, dialog] { behind.Object().SetActive(!dialog.Object().IsActive()); });
  // Brings back a dialog closed last time; without this, the next game over would show just the
  // menu button.
  return kit.WhenShown(panel, [dialog] { dialog.Object().SetActive(true); });
}

}  // namespace mirvo
