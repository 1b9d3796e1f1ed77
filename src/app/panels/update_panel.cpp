// The offer of a newer version.
#include "app/panels/panels.h"
#include "services/in_app_updates.h"

namespace mirvo {

View UpdatePanel(const GameKit& kit) {
  auto& updates = kit.Find<InAppUpdates>();
  // Kept in a variable because two ways out share it: the title bar's button and the modal
  // dialog's own way of closing. Both must run the same operation, or the manager would miss one
  // of them.
  const Operation close = OPERATION(InAppUpdates, CloseButton);
  const View update =
      kit.MainButton(UiText("Update Now"), OPERATION(InAppUpdates, UpdateButton), "download");
  const Views content{
      kit.TitleBar(kit.Heading(UiText("Update Title")), close),
      kit.Body(UiText("Update Text")).Aligned(TextAlign::Left),
      update,
      kit.Switch(UiText("Update Switch"), OPERATION(InAppUpdates, CheckUpdateToggle))
          .Into(updates.checkUpdateToggle),
  };
  // InAppUpdates gets the pointer to the finished panel.
  return kit.Focusing(kit.ModalDialog(content, close.run).Named("Update"), update)
      .Into(updates.InAppUpdatesPanel);
}

}  // namespace mirvo
