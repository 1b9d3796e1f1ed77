// The game's panels. Each builds its objects and hands them to the managers that work them.
#pragma once

#include "app/settings.h"
#include "core/ui_text.h"
#include "platform/ui/kit.h"

namespace mirvo {

// Binds a control to a manager's operation, under that operation's name.
#define OPERATION(Manager, Method) \
  Operation { #Manager "." #Method, std::bind_front(&Manager::Method, &kit.Find <Manager>()) }

class GameKit : public Kit {
 public:
  using Kit::Kit;

  template <class T>
  T& Find() const {
    return *scene.Find<T>();
  }
  bool IsLandscape() const;

  // The panel gives the focus to `first` when it is shown, or else to `second`.
  View Focusing(View panel, View first, std::optional<View> second = std::nullopt) const;
  // For a view that mirrors something else.
  View EachFrame(View view, std::function<void()> update) const;
  View WhenShown(View view, std::function<void()> prepare) const;
};

View TitlePanel(const GameKit& kit);
View MenuPanel(const GameKit& kit, const Settings& settings);
// Score and level. They stay in view behind the panels that pause or end a game.
View ScorePanel(const GameKit& kit, View scoreGroup);
View PlayPanel(const GameKit& kit);
View TutorialPanel(const GameKit& kit);
View GameOverPanel(const GameKit& kit);
View LevelUpPanel(const GameKit& kit, const Settings& settings);
View RatePanel(const GameKit& kit);
View WatchAdPanel(const GameKit& kit);
View UpdatePanel(const GameKit& kit);

// Puts a view in the strip between the score and the board.
View AboveBoard(const GameKit& kit, View view);
// Lets the tutorial point at a view: it pulses, and a gold line shows around it.
View Highlightable(const GameKit& kit, View view, float radius);

}  // namespace mirvo
