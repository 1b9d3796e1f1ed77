/*
 * Supplies the templates for the board's objects: functions that are handed an object and furnish
 * it with components. A factory copies its arguments into the lambda it returns, so nothing is
 * made until the template is run, and it can be run again for further objects. Behaviour goes on
 * the object itself and the drawing on a child, so the look can be shifted, sized or hidden
 * without moving its owner. Short-lived things share LiveFor, and the tutorial markers share
 * AddMarker.
 */
#include "app/templates.h"

#include "board/board_column_mv.h"
#include "platform/scene/easing.h"
#include "screens/destroy_item.h"
#include "tutorial/pointer_cell.h"

namespace mirvo::Templates {
namespace {

// By number. They match the art, and stay apart for colour-blind players.
constexpr Color kBallColors[]{Rgb(0xAEB6CC), Rgb(0xF7EA5A), Rgb(0xFFA92E), Rgb(0xFF7350),
                              Rgb(0x7CD2FF), Rgb(0x6F96FF), Rgb(0x2CC79A), Rgb(0xF49AD0)};
constexpr Color kBacking = Rgb(0x0B1020, 0.9f);

// The look has to be the first child: BoardManager reaches a tile's plate, and Ball::ShowPoints
// its label, through Child(0). A template that adds another child before this one would break
// both.
template <class T, class... Args>
T& AddDrawn(SceneObject& parent, const char* layer, Args&&... args) {
  T& drawable = parent.AddChild("Look").Add<T>(std::forward<Args>(args)...);
  drawable.layer = layer;
  return drawable;
}

// Plays once, and takes its object with it.
void LiveFor(SceneObject& object, float seconds, Animator::Curve curve) {
  // One duration serves both the curve and the removal, so the object does not outlive its
  // animation or vanish in the middle of it.
  object.Add<Animator>().OnShow(seconds, std::move(curve));
  object.Add<DestroyItem>(seconds);
}

Template Burst(Color color) {
  return [color](SceneObject& object) {
    auto& sparks = AddDrawn<Sprite>(object, "Effects", "burst");
    sparks.color = color;
    sparks.size = Vec2(1.35f);
    LiveFor(object, 0.36f, [](float t) {
      return Pose{.zoom = 0.5f + 0.5f * EaseOut(t), .alpha = 1 - During(t, 0.35f, 1)};
    });
  };
}

// Sets neither text nor colour, since these differ from one use to the next. For a ball's points,
// Ball::ShowPoints fills them in right after instantiation.
Template FloatingText(float fontSize, float height, float seconds) {
  return [=](SceneObject& object) {
    auto& label = AddDrawn<WorldText>(object, "Points");
    label.fontSize = fontSize;
    label.size = Vec2(0.72f);
    label.backing = kBacking;
    // The height shifts the child, so the root stays exactly where it was instantiated.
    label.Object().localPosition.y = height;
    LiveFor(object, seconds, [](float t) {
      return Pose{.offset = {0, 0.4f * EaseOut(t)}, .alpha = 1 - During(t, 0.7f, 1)};
    });
  };
}

// Returns the label so that the caller can hand it to the component that writes the text. That
// component sits on the same object and goes with it after `seconds`.
WorldText& AddPopup(SceneObject& object, float fontSize, Color color, float seconds) {
  auto& label = AddDrawn<WorldText>(object, "Popups");
  label.fontSize = fontSize;
  label.color = theme::kInk;
  label.backing = color;
  label.backingMargin = {1.3f, 0.7f};
  label.Object().localPosition.y = -0.5f;  // the middle of the field
  LiveFor(object, seconds, [](float t) {
    return Pose{.zoom = 0.5f + 0.5f * Overshoot(During(t, 0, 0.22f)),
                .alpha = 1 - During(t, 0.85f, 1)};
  });
  return label;
}

// Returns the marker so that a caller can add to it: Arrow hangs a label on the sprite, and
// CircleMarker resizes it.
PointerCell& AddMarker(SceneObject& object, const char* art, Animator::Curve curve) {
  auto& sprite = AddDrawn<Sprite>(object, "Effects", art);
  sprite.color = theme::kGold;
  sprite.Object().localScale = Vec3(0.72f);  // until the marker has measured a tile

  auto& marker = object.Add<PointerCell>();
  // The same name as the loop added below; the two have to be changed together.
  marker.animationParamaterBoolName = "Beckon";
  // Here the field holds the sprite's object and not the Sprite itself, which is why CircleMarker
  // has to ask it for the Sprite.
  marker.spriteRenderer = &sprite.Object();
  marker.animator = &object.Add<Animator>().Loop("Beckon", 0.9f, std::move(curve));
  return marker;
}

// `way` is a unit vector that serves twice: the arrow sways along it, and the label is set off
// against it. For the down arrow, {0, -1}, the label sits at {0, 0.08}, away from the tip.
Template Arrow(const char* art, Vec2 way) {
  return [=](SceneObject& object) {
    auto& marker =
        AddMarker(object, art, [way](float t) { return Pose{.offset = way * 0.08f * Swell(t)}; });
    // As a child of the sprite, the label takes on the sprite's scale, including the one that the
    // marker sets later.
    auto& label = AddDrawn<WorldText>(*marker.spriteRenderer, "Effects");
    label.fontSize = 4.2f;
    label.color = theme::kInk;
    label.Object().localPosition = {way * -0.08f, 0};
    marker.pointerText = &label;
  };
}

}  // namespace

Template Tile(const BoardManager::Settings& board) {
  // From the pivot to the middle of the cell, in widths of the board.
  float shift = 0;
  // With 7 columns a LEFT pivot gives 0.5 / 7, about 0.071 of the board's width, which is half a
  // cell. CENTER needs no shift and keeps 0.
  if (board.tilesTexturePivotPos == PivotPositions::LEFT) shift = 0.5f / board.XMax;
  if (board.tilesTexturePivotPos == PivotPositions::RIGHT) shift = -0.5f / board.XMax;
  return [shift](SceneObject& object) {
    auto& plate = AddDrawn<Plate>(object, "Board", 0.14f);
    plate.size = Vec2(0.95f);
    plate.Object().localPosition.x = shift;
  };
}

Template ColumnTarget(const BoardManager::Settings& board) {
  return [board](SceneObject& object) {
    // Wider than a tile, so that a finger never falls between two columns.
    const float width = 1 / (board.tileSizeRate * (1 - 2 * board.borderSpace));
    // BoardManager scales a column by tileSizeRate * (1 - 2 * borderSpace) / XMax, so this width
    // cancels the first two factors and leaves 1 / XMax of the board. With 0.98 and 0.01 it is 1 /
    // 0.9604, about 1.04. The collider is added before BoardColumnMv, whose Created looks it up on
    // this object.
    object.Add<Collider>(Collider::Kind::Solid, Vec2(width, 1));
    object.Add<BoardColumnMv>();
  };
}

// `number` indexes kBallColors unchecked, so it must lie between 0 and 7.
Template Ball(int number, mirvo::Ball::Settings settings) {
  return [=](SceneObject& object) {
    auto& ball = object.Add<mirvo::Ball>(number, settings);
    // spriteRenderer is null until this line, so Ball::Configure, which scales the sprite, can be
    // called only after the template has run.
    ball.spriteRenderer = &AddDrawn<Sprite>(object, "Default", "ball_" + std::to_string(number));
    // Indexed by crack and not by number: 0 is whole, 1 cracked, 2 shattered. The template gives
    // these to all balls, though CrackTheBall is called on gray ones.
    ball.ballImages = {"ball_0", "ball_0_cracked", "ball_0_shattered"};
    ball.destroyEffectPrefab = Burst(kBallColors[number]);
    ball.puanTextPrefab = FloatingText(3.2f, 0, 0.9f);
    ball.puanColor = kBallColors[number];
    object.Add<Animator>(Animator::Timing::RealTime).OnShow(0.14f, [](float t) {
      return Pose{.zoom = 0.6f + 0.4f * Overshoot(t)};
    });
  };
}

Template GiftBomb(mirvo::GiftBomb::Settings settings) {
  return [settings](SceneObject& object) {
    auto& gift = object.Add<mirvo::GiftBomb>(settings);
    gift.spriteRenderer = &AddDrawn<Sprite>(object, "Popups", "gift_bomb");
    gift.spriteRenderer->size = Vec2(1.1f);
    const auto appear = [](float t) { return Pose{.zoom = Overshoot(During(t, 0, 0.5f))}; };
    // The callback may hold `gift` by reference because the animator that keeps it belongs to the
    // same object.
    object.Add<Animator>().OnShow(0.6f, appear, [&gift] { gift.MoveToTarget(); });
  };
}

// Below the place where a popup may be showing.
Template BonusText() { return FloatingText(6.5f, -1.9f, 1.8f); }

Template ComboPopup() {
  return [](SceneObject& object) {
    // The right side of an assignment is evaluated first, so the label, the animator and the
    // DestroyItem are on the object before Combo is added.
    object.Add<Combo>().comboText = &AddPopup(object, 6, theme::kGold, 0.62f);
  };
}

Template TextPopup() {
  return [](SceneObject& object) {
    object.Add<PopupText>().popupText = &AddPopup(object, 4, theme::kAccent, 1.3f);
  };
}

Template TargetMarker() {
  return [](SceneObject& object) { AddMarker(object, "target", Pulse(1, 0.86f)); };
}

Template CircleMarker() {
  return [](SceneObject& object) {
    auto& marker = AddMarker(object, "ring", Pulse(1, 1.1f));
    // Set as a size and not as a scale, because the marker replaces the scale once it has measured
    // a tile; the ring keeps its extra 14% through that.
    marker.spriteRenderer->Get<Sprite>()->size = Vec2(1.14f);
  };
}

Template DownArrow() { return Arrow("arrow_down", {0, -1}); }

Template LeftArrow() { return Arrow("arrow_left", {-1, 0}); }

}  // namespace mirvo::Templates
