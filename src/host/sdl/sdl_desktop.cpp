/*
 * Starts SDL's video for the program and wraps its calls for language, browser and clipboard. A
 * missing display ends construction with an exception, while a failed browser or clipboard call is
 * just logged.
 */
#include "host/sdl/sdl_desktop.h"

#include "platform/log.h"

namespace mirvo {
namespace {

// Without a display SDL falls back on a driver that shows nothing, which nobody wants unasked.
bool HasFallenBack() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && (!asked || !*asked);
}

}  // namespace

SdlDesktop::SdlDesktop() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Touches and mouse events are not turned into each other, so one tap does not arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The driver's name is looked up after video has started, since SDL gives null before that and a
  // `string_view` cannot be made from null.
  if (!video.emplace(SDL_INIT_VIDEO).IsRunning() || HasFallenBack()) {
    throw std::runtime_error("there is no display to open a window on");
  }
  // SDL can switch text input on by itself when video starts.
  SDL_StopTextInput();
}

std::string SdlDesktop::LanguageCode() const { return PreferredLanguageCode(); }

void SdlDesktop::OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Error("Cannot open {0}: {1}", url, SDL_GetError());
}

void SdlDesktop::CopyToClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Error("Cannot copy: {0}", SDL_GetError());
}

std::string PreferredLanguageCode() {
  // SDL returns the list as one block, most preferred first, so a single `SDL_free` releases it
  // all.
  const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  return locales && locales->language ? locales->language : "";
}

}  // namespace mirvo
