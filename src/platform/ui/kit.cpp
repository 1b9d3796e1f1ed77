/*
 * Builds the styled parts of panels by creating scene objects and setting properties through
 * chained View calls. Small parts make up larger ones: Bound gives the buttons and switches their
 * shared setup, Stack underlies rows, columns and screens, and a dialog is a card inside a dimmed
 * screen. Later calls in a chain adjust what earlier ones set, so their order matters. Each call
 * makes new objects in the kit's scene.
 */
#include "platform/ui/kit.h"

#include "platform/scene/animator.h"
#include "platform/scene/easing.h"
#include "platform/scene/scene.h"

namespace mirvo {
namespace {

using namespace theme;

constexpr float kButtonPadding = 32;
constexpr float kCloseButtonSize = 104;

// Ties a button to its operation and gives it the common layout. Callers override parts of it
// afterwards, as IconButton does with its width and padding.
View Bound(View button, Operation operation) {
  return button.Set(&Control::id, std::move(operation.id))
      .Set(&Button::onPress, std::move(operation.run))
      .Set(&LayoutElement::flow, Flow::Row)
      .Height(kButtonHeight)
      .Padding(kButtonPadding, 0)
      .Gap(20);
}

}  // namespace

// Creates an object with one component of type T and wraps it in a View. The template is defined
// here, so only code in this source file can instantiate it.
template <class T, class... Args>
View Kit::Make(Args&&... args) const {
  return View(scene.Create({}).Add<T>(std::forward<Args>(args)...).Object());
}

View Kit::Stack(Views children) const { return Make<Panel>().Holding(children); }

View Kit::Row(Views children) const {
  return Stack(children).Set(&LayoutElement::flow, Flow::Row).Gap(kGap);
}

View Kit::Column(Views children) const {
  return Stack(children).Set(&LayoutElement::flow, Flow::Column).Gap(kGap);
}

View Kit::Text(std::string text) const {
  const View label = Make<Label>();
  label.As<Label>().SetText(std::move(text));
  return label;
}

View Kit::Text(const LocalizedString& entry) const {
  const View label = Make<Label>();
  if (entry.IsSet()) label.As<Label>().SetEntry(entry);
  return label;
}

View Kit::Heading(const LocalizedString& entry) const {
  return Text(entry).FontSize(kHeadingSize).Bold();
}

// With any number of lines allowed, Label::Fit wraps a long text at full size and shrinks it only
// when a single word is too wide.
View Kit::Body(const LocalizedString& entry) const {
  return Text(entry).Lines(Label::kAnyLines).Tint(kSoftText).Padding(0, 14);
}

View Kit::Caption(const LocalizedString& entry) const {
  return Text(entry).FontSize(kCaptionSize).Tint(kSoftText);
}

View Kit::Icon(std::string art, float size) const {
  return Make<Image>(std::move(art)).Size(size, size);
}

View Kit::Button(Operation operation, Views content) const {
  // The qualified name is needed because inside Kit a plain Button means this method.
  return Bound(Make<mirvo::Button>(), std::move(operation)).Holding(content);
}

View Kit::LabelledButton(const LocalizedString& entry, Operation operation, std::string icon,
                         Color face, Color ink) const {
  const View button = Button(std::move(operation), {}).Tint(face);
  // The icon goes in before the text, so that it comes first in the row that Bound set up.
  if (!icon.empty()) button.Holding({Icon(std::move(icon), 56).Tint(ink)});
  return button.Holding({Text(entry).FontSize(kButtonTextSize).Bold().Tint(ink)});
}

View Kit::TextButton(const LocalizedString& entry, Operation operation, std::string icon) const {
  return LabelledButton(entry, std::move(operation), std::move(icon), kControl, kText);
}

View Kit::MainButton(const LocalizedString& entry, Operation operation, std::string icon) const {
  return LabelledButton(entry, std::move(operation), std::move(icon), kAccent, kInk);
}

View Kit::IconButton(std::string art, Operation operation) const {
  return Button(std::move(operation), {Icon(std::move(art))}).Width(kButtonHeight).Padding(0, 0);
}

View Kit::Switch(const LocalizedString& entry, Operation operation) const {
  return Bound(Make<Toggle>(), std::move(operation))
      .Padding({kButtonPadding, 0, 2 * kButtonPadding + Toggle::kSwitchSize.x, 0})
      .Holding({Text(entry).FontSize(38).Lines(2).Aligned(TextAlign::Left).Grow()});
}

View Kit::Scroll(View content) const {
  // The right side is wider because the scroll bar is painted there. The bar lies 15 to 25 units
  // from the edge, which leaves 27 between it and the content.
  return Make<ScrollView>().Padding({40, 32, 52, 32}).Holding({content});
}

// The heading grows to fill the row, which pushes the close button to the right end. The button's
// size and padding replace those from Bound, so that it comes out square.
View Kit::TitleBar(View heading, Operation close) const {
  const View bar = Row({
      heading.Aligned(TextAlign::Left).Grow(),
      Button(std::move(close), {Icon("close", 48)})
          .Size(kCloseButtonSize, kCloseButtonSize)
          .Padding(0, 0),
  });
  return bar.Padding({0, 0, 0, 10});
}

View Kit::Card(Views children) const {
  const View card = Column(children)
                        .Width(kCardWidth)
                        .AlignY(Align::Center)
                        .Padding(kCardPadding, kCardPadding)
                        .Fill(kCard)
                        .Edge(kCardEdge, 3, kCardRadius);
  // Runs on real time because a modal panel holds game time still, and its card must slide in all
  // the same. The offset shrinks from 36 units to nothing as EaseOut rises to 1.
  card.Object().Add<Animator>(Animator::Timing::RealTime).OnShow(0.16f, [](float t) {
    return Pose{.offset = {0, -36 * (1 - EaseOut(t))}};
  });
  return card;
}

// The scope sits on the screen's own object, so FocusKeeper finds it by climbing from any control
// inside. Blocking the pointer there covers the gaps between the children as well.
View Kit::Screen(Views children, FocusScope::Kind kind) const {
  const View screen = Stack(children).Set(&LayoutElement::blocksPointer, true);
  screen.Object().Add<FocusScope>(kind);
  return screen;
}

View Kit::Dimmed(View card, FocusScope::Kind kind) const {
  // The bottom padding keeps the card out of a strip of the banner's height, so the card is
  // centred in what remains above it.
  return Screen({card}, kind).Fill(kScrim).Padding({kGap, 0, kGap, kBannerHeight});
}

View Kit::Dialog(Views children) const { return Dimmed(Card(children), FocusScope::Kind::Panel); }

View Kit::ModalDialog(Views children, std::function<void()> onBack) const {
  const View dialog = Dimmed(Card(children), FocusScope::Kind::Modal);
  // Get cannot return null here, since Screen has just added the scope to this same object.
  dialog.Object().Get<FocusScope>()->onBack = std::move(onBack);
  return dialog;
}

}  // namespace mirvo
