// The looks and motions of the things that come and go on the board.
#pragma once

#include "app/settings.h"

namespace mirvo::Templates {

// The sorting layers that they use, from the back to the front.
inline const std::vector<std::string> kLayers{"Board", "Default", "Effects", "Points", "Popups"};

Template Tile(const BoardManager::Settings& board);
Template ColumnTarget(const BoardManager::Settings& board);
Template Ball(int number, mirvo::Ball::Settings settings);
Template GiftBomb(mirvo::GiftBomb::Settings settings);
Template BonusText();
Template ComboPopup();
Template TextPopup();

Template TargetMarker();
Template CircleMarker();
Template DownArrow();
Template LeftArrow();

}  // namespace mirvo::Templates
