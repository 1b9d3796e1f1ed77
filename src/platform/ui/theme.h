// The colours and measures that every screen shares. Measures are in canvas units.
#pragma once

#include "platform/drawing.h"

namespace mirvo::theme {

constexpr GradientShape kGround{Rgb(0x1B2444), Rgb(0x0C1122)};
constexpr Color kScrim = Rgb(0x070A16, 0.62f);
constexpr Color kCard = Rgb(0x222C4E);
constexpr Color kCardEdge = Rgb(0x38456F);
constexpr Color kWell = Rgb(0x161D38);
constexpr Color kReadout = Rgb(0x0F152B);
constexpr Color kControl = Rgb(0x36436F);
constexpr Color kDisabledControl = Rgb(0x283357);
constexpr Color kAccent = Rgb(0x4FD8C0);
constexpr Color kGold = Rgb(0xFFD166);
constexpr Color kText = Rgb(0xF3F6FF);
constexpr Color kSoftText = Rgb(0xB3BEE0);
constexpr Color kInk = Rgb(0x10182E);  // text on a bright colour
constexpr Color kFocusRing = Rgb(0xFFFFFF);

constexpr float kHeadingSize = 72;
constexpr float kBodySize = 44;
constexpr float kButtonTextSize = 46;
constexpr float kCaptionSize = 32;

constexpr float kCardWidth = 920;
constexpr float kCardRadius = 56;
constexpr float kCardPadding = 60;
constexpr float kGap = 30;
constexpr float kButtonHeight = 132;
constexpr float kButtonRadius = 36;
constexpr float kIconSize = 64;
// The strip at the bottom of the screen that is kept free for a banner.
constexpr float kBannerHeight = 124;

}  // namespace mirvo::theme
