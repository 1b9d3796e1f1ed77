// The tutorial's text: over the field's empty top rows, or beside the board in landscape.
#include "app/panels/panels.h"
#include "tutorial/tutorial_manager.h"

namespace mirvo {

View TutorialPanel(const GameKit& kit) {
  auto& tutorial = kit.Find<TutorialManager>();
  const bool isWide = kit.IsLandscape();
  const View next = kit.MainButton(UiText("Continue"), OPERATION(TutorialManager, ContinueButton));
  const View card = kit.Column({
      // Of a fixed height, so that Continue stays under the finger from step to step.
      kit.Text()
          .FontSize(isWide ? 46 : 44)
          .Lines(isWide ? 5 : 3)
          .Height(isWide ? 300 : 172)
          .Into(tutorial.tutorialTextLocalizeStringEvent),
      kit.Focusing(next.Named("Tutorial").Size(460, 108), next)
          .Hidden()
          .Into(tutorial.tutorialContinueButton),
  });
  card.Gap(26).Padding(40, 32).Fill(theme::kCard).Edge(theme::kAccent, 4, 44).AlignY(Align::Start);

  const View panel =
      isWide ? kit.Stack({card.Width(720).AlignX(Align::Start)}).Padding({100, 700, 0, 0})
             : kit.Stack({card.Width(970)}).Padding(0, 566);
  return panel.Hidden().Into(tutorial.tutorialPanel).Into(kit.Find<MirvoManager>().tutorialPanel);
}

}  // namespace mirvo
