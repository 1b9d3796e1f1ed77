/*
 * Decides which control has the focus. Refresh picks the front scope and repairs the focus,
 * handing it back to the control that lost it when another panel came forward; Move then searches
 * the usable, navigable controls of that scope. A control belongs to the nearest scope at or above
 * its object, so the scope set by the last Refresh limits where the arrows can go.
 */
#include "platform/ui/focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/scene.h"

namespace mirvo {
namespace {

FocusScope* ScopeOf(const Control& control) {
  for (const SceneObject* object = &control.Object(); object; object = object->Parent()) {
    if (auto* scope = object->Get<FocusScope>()) return scope;
  }
  return nullptr;
}

// The gap between two rectangles along an axis; negative where they overlap.
float Gap(const Rect& a, const Rect& b, int axis) {
  return std::max(b.min[axis] - a.Max()[axis], a.min[axis] - b.Max()[axis]);
}

}  // namespace

void FocusKeeper::Set(Control* control) {
  FocusScope* home = focused ? ScopeOf(*focused) : nullptr;
  // Leaving for a control of another scope leaves a note in the old one, from which Refresh
  // restores the focus. Clearing the focus with null leaves none.
  if (home && control && home != ScopeOf(*control)) home->interrupted = focused;
  focused = control;
}

void FocusKeeper::Move(Vec2 direction) {
  // Nudge comes first, so a scroll view uses up the arrow until it reaches its end.
  if (!focused || !focused->isNavigable || focused->Nudge(direction)) return;
  const int along = direction.x != 0 ? 0 : 1;
  const int aside = 1 - along;
  const Rect from = focused->Frame();

  float best = std::numeric_limits<float>::max();
  for (Control* candidate : Navigable()) {
    const Rect to = candidate->Frame();
    const Vec2 step = to.Center() - from.Center();
    // The candidate must lie ahead without overlapping along the way. This also rules out the
    // focused control itself, whose step is 0.
    if (step[along] * direction[along] <= 0 || Gap(from, to, along) < 0) continue;
    // Left and right stay in their row. Otherwise the next row wins, then the nearest in it.
    if (along == 0 && Gap(from, to, aside) >= 0) continue;
    // Sideways distance counts for a twentieth: a gap of 20 with 100 aside costs 25, and beats a
    // gap of 30 straight ahead.
    const float cost = Gap(from, to, along) + 0.05f * std::abs(step[aside]);
    // A candidate must win by more than one unit, so near ties go to the one that comes first in
    // the list.
    if (cost < best - 1) {
      best = cost;
      focused = candidate;
    }
  }
}

void FocusKeeper::Refresh(const Scene& scene) {
  const auto scopes = scene.FindAll<FocusScope>();
  // The last scope found counts as the frontmost, so this depends on the order in which FindAll
  // returns them.
  front = scopes.empty() ? nullptr : scopes.back();

  if (FocusScope* home = focused ? ScopeOf(*focused) : nullptr; home != front) {
    if (home) home->interrupted = focused;
    focused = nullptr;
  }
  if (!front) return;

  // Taken out whether or not it is used, so that an old note cannot pull the focus back later. It
  // is restored before the usability check, so a control that was disabled meanwhile gives way to
  // the first navigable one.
  const Handle<Control> interrupted = std::exchange(front->interrupted, nullptr);
  if (!focused) focused = interrupted;
  if (focused && !focused->IsUsable()) focused = nullptr;
  if (!focused && front->kind != FocusScope::Kind::Playfield) {
    const auto controls = Navigable();
    if (!controls.empty()) focused = controls.front();
  }
}

std::vector<Control*> FocusKeeper::Navigable() const {
  if (!front) return {};
  auto controls = front->Object().GetScene().FindAll<Control>();
  std::erase_if(controls, [this](const Control* control) {
    return !control->isNavigable || !control->IsUsable() || ScopeOf(*control) != front;
  });
  return controls;
}

}  // namespace mirvo
