// The request for a rating.
#include "app/panels/panels.h"

namespace mirvo {

// The result is not stored in a manager here, so the caller has to place it and pass it on.
View RatePanel(const GameKit& kit) {
  const View stars = kit.Row().Gap(16);
  // Each pass adds one more star to the same row. The stars carry no operation; only the buttons
  // answer.
  for (int i = 0; i < 5; ++i) stars.Holding({kit.Icon("star", 104).Tint(theme::kGold)});
  const View yes = kit.MainButton(UiText("Rate Now"), OPERATION(RateManager, IWantToRateButton));
  const View panel = kit.Dialog({
      stars,
      kit.Heading(UiText("Rate Title")),
      kit.Body(UiText("Rate Text")),
      yes,
      kit.TextButton(UiText("Remind Me Later"), OPERATION(RateManager, RemindMeLaterButton)),
      kit.TextButton(UiText("No Thanks"), OPERATION(RateManager, IDontWantButton)),
  });
  return kit.Focusing(panel.Named("Rate"), yes);
}

}  // namespace mirvo
