// The offer of a bomb for an ad.
#include "app/panels/panels.h"

namespace mirvo {

// The button that accepts is built first, since the dialog holds it and the focus points at it.
// Both answers go to BombManager, so it learns of a refusal too.
View WatchAdPanel(const GameKit& kit) {
  const View watch =
      kit.MainButton(UiText("Watch Ad"), OPERATION(BombManager, WatchdAdPanelContinue), "video");
  const View panel = kit.Dialog({
      kit.Icon("gift_bomb", 260),
      kit.Heading(UiText("Watch Ad Title")),
      kit.Body(UiText("Watch Ad Text")),
      watch,
      kit.TextButton(UiText("No Thanks"), OPERATION(BombManager, WatchdAdPanelClose)),
  });
  return kit.Focusing(panel.Named("WatchAd"), watch);
}

}  // namespace mirvo
