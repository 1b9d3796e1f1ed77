// The parts that panels are declared with, all in one style.
#pragma once

#include "platform/ui/focus.h"
#include "platform/ui/view.h"

namespace mirvo {

// What a control is bound to.
struct Operation {
  std::string id;
  std::function<void()> run;
};

class Kit {
 public:
  explicit Kit(Scene& scene) : scene(scene) {}

  View Stack(Views children = {}) const;
  View Row(Views children = {}) const;
  View Column(Views children = {}) const;
  View Spacer(float share = 1) const { return Stack().Grow(share); }

  View Text(std::string text = {}) const;
  // Without an entry, the label waits to be given its text.
  View Text(const LocalizedString& entry) const;
  View Heading(const LocalizedString& entry = {}) const;
  View Body(const LocalizedString& entry = {}) const;
  View Caption(const LocalizedString& entry = {}) const;
  View Icon(std::string art, float size = theme::kIconSize) const;

  View Button(Operation operation, Views content) const;
  View TextButton(const LocalizedString& entry, Operation operation, std::string icon = {}) const;
  // The one that a panel suggests.
  View MainButton(const LocalizedString& entry, Operation operation, std::string icon = {}) const;
  View IconButton(std::string art, Operation operation) const;
  View Switch(const LocalizedString& entry, Operation operation) const;
  View Scroll(View content) const;

  // A heading with a close button at its right.
  View TitleBar(View heading, Operation close) const;
  View Card(Views children) const;
  // Covers the screen, and keeps the pointer from what lies behind.
  View Screen(Views children, FocusScope::Kind kind = FocusScope::Kind::Panel) const;
  // A card in the middle of a dimmed screen.
  View Dialog(Views children) const;
  // A dialog that takes all input.
  View ModalDialog(Views children, std::function<void()> onBack = {}) const;

 protected:
  Scene& scene;

 private:
  template <class T, class... Args>
  View Make(Args&&... args) const;
  View Dimmed(View card, FocusScope::Kind kind) const;
  View LabelledButton(const LocalizedString& entry, Operation operation, std::string icon,
                      Color face, Color ink) const;
};

}  // namespace mirvo
