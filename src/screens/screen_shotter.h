// A marker component with no behaviour.
#pragma once

#include "platform/scene/component.h"

namespace mirvo {

class ScreenShotter : public Component {};

}  // namespace mirvo
