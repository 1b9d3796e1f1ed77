// The in-game menu, with the choice of difficulty and the leaderboard notice.
#include <fmt/core.h>

#include "app/panels/panels.h"
#include "screens/audio_manager.h"
#include "screens/menu_manager.h"
#include "tutorial/tutorial_manager.h"

namespace mirvo {
namespace {

// The lambda takes the Image pointer by reference, so that Into writes to the manager's own field.
// With a plain pointer only a local copy would be filled, and the manager could not reach its
// icon. Both operations belong to MenuManager, while the icons and pictures belong to
// AudioManager.
View Switches(const GameKit& kit) {
  auto& audio = kit.Find<AudioManager>();
  // Both lists put the off picture first and the on picture second. Keep the same order in the
  // two.
  audio.soundSprites = {"sound_off", "sound_on"};
  audio.vibrationSprites = {"vibration_off", "vibration_on"};
  const auto flip = [&](const char* entry, Operation operation, Image*& image) {
    const Views content{kit.Icon({}).Into(image), kit.Text(UiText(entry)).Bold()};
    return kit.Button(std::move(operation), content).Grow();
  };
  return kit.Row({
      flip("Sound", OPERATION(MenuManager, SoundButton), audio.soundImage),
      flip("Vibration", OPERATION(MenuManager, VibrationButton), audio.vibrationImage),
  });
}

// The two main buttons are built ahead of the dialog because each is needed twice: as an entry in
// the dialog and as a target for the focus.
View MainPanel(const GameKit& kit) {
  auto& menu = kit.Find<MenuManager>();
  const View resume =
      kit.MainButton(UiText("Continue"), OPERATION(MenuManager, ContinueLastGameButton), "play");
  const View newGame =
      kit.TextButton(UiText("New Game"), OPERATION(MenuManager, NewGameButton), "plus");
  // Continue starts hidden and is handed to MenuManager, which needs the pointer to show it. The
  // tutorial button goes to two managers, since each keeps a pointer of its own.
  const View panel = kit.Dialog({
      kit.TitleBar(kit.Heading(UiText("Menu")), OPERATION(MenuManager, CloseButton)),
      resume.Hidden().Into(menu.continueGameButton),
      newGame.Into(menu.newGameButton),
      kit.TextButton(UiText("Rank"), OPERATION(MenuManager, RankButton), "trophy"),
      kit.TextButton(UiText("Tutorial"), OPERATION(MenuManager, StartTutorial), "help")
          .Into(kit.Find<MirvoManager>().tutorialButton)
          .Into(kit.Find<TutorialManager>().tutorialButton),
      Switches(kit),
      kit.TextButton(UiText("Main Menu"), OPERATION(MenuManager, MainMenuButton), "home"),
  });
  // Continue is asked for first and New Game second, so the menu still has a button to focus while
  // Continue is hidden.
  return kit.Focusing(panel.Named("Menu"), resume, newGame).Into(menu.menuPanel);
}

// The caller makes the note and this function sets its size and alignment, so a fixed caption and
// a label with a number in it come out looking the same. The words grow to take the width that the
// icon leaves.
View Choice(const GameKit& kit, const char* art, const char* name, View note, Operation start) {
  const View words = kit.Column({
      kit.Text(UiText(name)).FontSize(54).Bold().Aligned(TextAlign::Left),
      note.FontSize(34).Aligned(TextAlign::Left),
  });
  return kit.Button(std::move(start), {kit.Icon(art, 116), words.Gap(0).Grow()})
      .Height(190)
      .Gap(30);
}

// OPERATION binds only the manager, not an argument, so the name and the call are put together by
// hand here. For level 10 the name is "MirvoManager.StartNormalGame(10)", which keeps the choices
// apart as long as their start levels differ.
View NormalChoice(const GameKit& kit, const char* art, const char* name, int level) {
  const View note = kit.Caption();
  note.As<Label>().SetEntry(UiText("Starts At"), {std::to_string(level)});
  auto& core = kit.Find<MirvoManager>();
  // The level is captured by value because the parameter is gone by the time the button is
  // pressed. The manager is captured by reference and has to outlive the button.
  return Choice(kit, art, name, note,
                {fmt::format("MirvoManager.StartNormalGame({})", level),
                 [&core, level] { core.StartNormalGame(level); }});
}

// Only the text uses the level; nothing is compared with it here. The number passed in therefore
// has to agree with the list that receives the notice.
View Locked(const GameKit& kit, View choice, int level, std::vector<SceneObject*>& notices) {
  const View text = kit.Caption().FontSize(30).Bold().Tint(theme::kText);
  text.As<Label>().SetEntry(UiText("Unlocks At"), {std::to_string(level)});
  const View notice = kit.Column({kit.Icon("lock", 56), text.Lines(2)}).Gap(4).Width(220);
  // The list gets a plain pointer, without ownership. Entries are appended, so building the panel
  // again would add to those already there.
  notices.push_back(&notice.Object());
  return choice.Holding({notice}).Set(&Control::interactable, false);
}

// Indexes 0 to 2 are read without a check, so three start levels must be present. Easy and Rush
// are open from the start, and Easy takes the focus because the locked choices are not
// interactable.
View DifficultyPanel(const GameKit& kit, const std::vector<int>& startLevels) {
  auto& levels = kit.Find<LevelManager>();
  const View easy = NormalChoice(kit, "ball_1", "Easy", startLevels[0]);
  const View panel = kit.Dialog({
      kit.TitleBar(kit.Heading(UiText("New Game")),
                   OPERATION(MenuManager, ChooseDifficultyPanelCloseButton)),
      easy,
      Locked(kit, NormalChoice(kit, "ball_2", "Hard", startLevels[1]), 25, levels.Lv25UnlockTexts),
      Locked(kit, NormalChoice(kit, "ball_3", "Very Hard", startLevels[2]), 50,
             levels.Lv50UnlockTexts),
      Choice(kit, "rush", "Rush", kit.Caption(UiText("Rush Note")),
             OPERATION(MirvoManager, StartRushModeGame)),
  });
  return kit.Focusing(panel.Named("Difficulty"), easy)
      .Into(kit.Find<MenuManager>().chooseDifficultyPanel);
}

// The body is left without a text and handed to MenuManager, which has to supply the message.
View RankNotice(const GameKit& kit) {
  auto& menu = kit.Find<MenuManager>();
  const View panel = kit.Dialog({
      kit.Icon("trophy", 150).Tint(theme::kSoftText),
      kit.Heading(UiText("Rank")),
      kit.Body().Into(menu.cantAccessTextLocalizedStringEvent),
      kit.MainButton(UiText("Continue"), OPERATION(MenuManager, RankContinueButton)),
  });
  return panel.Into(menu.CantAccessToRankPanel);
}

}  // namespace

// The main panel is the only one of the three left visible, so it is what shows when the menu
// opens. The others wait for the manager that holds their pointers.
View MenuPanel(const GameKit& kit, const Settings& settings) {
  const View version = kit.Caption().Height(theme::kBannerHeight).AlignY(Align::End);
  return kit.Stack({MainPanel(kit), DifficultyPanel(kit, settings.startLevels).Hidden(),
                    RankNotice(kit).Hidden(), version.Into(kit.Find<MenuManager>().versionText)});
}

}  // namespace mirvo
