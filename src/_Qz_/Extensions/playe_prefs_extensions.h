// How a flag is stored as an integer.
#pragma once

namespace mirvo::PlayePrefsExtensions {

constexpr bool Int2Bool(int value) { return value == 1; }
constexpr int Bool2Int(bool value) { return value ? 1 : 0; }

}  // namespace mirvo::PlayePrefsExtensions
