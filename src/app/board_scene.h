// What stands in the world: the board, and the templates of its balls, effects and markers.
#pragma once

#include "app/settings.h"

namespace mirvo {

// Hands them to the managers, which must be in the scene already.
void BuildBoardScene(Scene& scene, const Settings& settings);

}  // namespace mirvo
