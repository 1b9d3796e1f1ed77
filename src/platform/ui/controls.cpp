/*
 * Draws the operable controls and handles their presses and scrolling. A button is a face over a
 * darker base; Lift tells how far the face is raised, and the face, the content and a toggle's
 * switch all follow it, so they move together when pressed. A scroll view computes its overflow
 * while it is arranged, and scrolling, clamping and the bar's size and place all rest on that
 * value.
 */
#include "platform/ui/controls.h"

#include <algorithm>

#include "platform/ui/ui_system.h"

namespace mirvo {
namespace {

constexpr Color kWhite = Rgb(0xFFFFFF);
constexpr Color kBlack = Rgb(0x000000);
constexpr float kRingGap = 6;
constexpr float kRingWidth = 6;
constexpr float kButtonDepth = 8;
constexpr float kDisabledAlpha = 0.55f;
constexpr float kScrollStep = 160;
constexpr float kScrollBarWidth = 10;

}  // namespace

void Control::PaintFocusRing(const Painter& painter) const {
  if (Ui().Focused() != this) return;
  constexpr float kReach = kRingGap + kRingWidth;
  painter.Add(BoxShape{theme::kFocusRing, Pixels(radius + kReach), Pixels(kRingWidth)},
              ToScreen(Frame().Grown(kReach)));
}

void Button::Submit() {
  if (onPress) onPress();
}

float Button::Lift() const { return interactable && !Ui().IsPressed(*this) ? kButtonDepth : 0; }

void Button::PaintSelf(const Painter& painter) const {
  Color face = color;
  if (!interactable) {
    face = theme::kDisabledControl;
  } else if (Ui().IsPressed(*this)) {
    face = Mix(color, kBlack, 0.12f);
  } else if (Ui().IsHovered(*this)) {
    face = Mix(color, kWhite, 0.14f);
  }
  // The base leaves out the top 8 units of the frame. A raised face moves up into them and shows
  // the base's lower edge; a pressed or disabled one lies exactly over the base, which is then not
  // drawn.
  const Rect base{Frame().min + Vec2(0, kButtonDepth), Frame().size - Vec2(0, kButtonDepth)};
  if (Lift() > 0) painter.Add(BoxShape{Mix(color, kBlack, 0.35f), Pixels(radius)}, ToScreen(base));
  painter.Add(BoxShape{face, Pixels(radius)}, ToScreen(base.Moved({0, -Lift()})));
  PaintFocusRing(painter);
}

void Button::PaintChildren(const Painter& painter) const {
  // Centres the content on the face: the offset is 4 when raised and -4 when flat. Its sign is
  // opposite to that of frame coordinates, where Toggle::PaintSelf subtracts the lift.
  const Pose onFace{.offset = {0, Lift() - kButtonDepth / 2},
                    .alpha = interactable ? 1 : kDisabledAlpha};
  Control::PaintChildren(painter.Posed(onFace, Vec2(0), Pixels(1)));
}

void Toggle::Submit() {
  isOn = !isOn;
  Button::Submit();
}

void Toggle::PaintSelf(const Painter& painter) const {
  Button::PaintSelf(painter);
  // The left padding serves as the switch's right margin as well, since the right padding has to
  // make room for the switch itself.
  const Vec2 center(Frame().Max().x - padding.left - kSwitchSize.x / 2,
                    Frame().Center().y + kButtonDepth / 2 - Lift());
  const Vec2 travel((kSwitchSize.x - kSwitchSize.y) / 2 * (isOn ? 1 : -1), 0);
  const Rect knob = Rect::Around(center + travel, Vec2(kSwitchSize.y * 0.75f));
  painter.Add(BoxShape{isOn ? theme::kAccent : theme::kWell, Pixels(kSwitchSize.y / 2)},
              ToScreen(Rect::Around(center, kSwitchSize)));
  painter.Add(BoxShape{isOn ? theme::kInk : theme::kSoftText, Pixels(knob.size.y / 2)},
              ToScreen(knob));
}

// False at either end of the content and for sideways arrows, which lets FocusKeeper::Move take
// the focus on to another control.
bool ScrollView::Nudge(Vec2 direction) {
  const float before = contentPosition.y;
  Scroll(direction.y * kScrollStep);
  return contentPosition.y != before;
}

void ScrollView::Scroll(float distance) {
  contentPosition.y = std::clamp(contentPosition.y + distance, 0.f, overflow);
}

void ScrollView::ArrangeContent(Rect inner) {
  const float height = MeasureContent(inner.size.x).y;
  overflow = std::max(0.f, height - inner.size.y);
  // Moves nothing, but clamps the position to the new overflow. If the content shrinks until the
  // overflow is 300, a position of 400 comes back to 300 instead of showing a blank end.
  Scroll(0);
  Control::ArrangeContent({inner.min - contentPosition, {inner.size.x, height}});
}

void ScrollView::PaintSelf(const Painter& painter) const {
  painter.Add(BoxShape{theme::kWell, Pixels(radius)}, ScreenRect());
  PaintFocusRing(painter);
  // Besides hiding a needless bar, this keeps the division by overflow below from dividing by
  // zero.
  if (overflow <= 0) return;

  const float track = Frame().size.y - 2 * radius;
  // The bar takes the visible share of the track: a frame 500 high with an overflow of 500 gets a
  // bar of half the track.
  const float length = track * Frame().size.y / (Frame().size.y + overflow);
  const Vec2 corner(Frame().Max().x - 2.5f * kScrollBarWidth,
                    Frame().min.y + radius + (track - length) * contentPosition.y / overflow);
  painter.Add(BoxShape{theme::kSoftText, Pixels(kScrollBarWidth / 2)},
              ToScreen({corner, {kScrollBarWidth, length}}));
}

void ScrollView::PaintChildren(const Painter& painter) const {
  Control::PaintChildren(painter.ClippedTo(ToScreen(Frame().Grown(-kScrollBarWidth))));
}

}  // namespace mirvo
