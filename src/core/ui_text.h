// Names an entry of the table that holds the screens' texts.
#pragma once

#include "platform/text/localization.h"

namespace mirvo {

inline LocalizedString UiText(std::string entry) { return {"UI Text", std::move(entry)}; }

}  // namespace mirvo
