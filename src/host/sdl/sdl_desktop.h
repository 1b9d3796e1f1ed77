// The desktop's display, language, browser, clipboard and gamepads.
#pragma once

#include "host/local/desktop.h"
#include "host/sdl/gamepads.h"

namespace mirvo {

class SdlDesktop final : public Desktop {
 public:
  // Throws if there is no display.
  SdlDesktop();

  std::string LanguageCode() const override;
  void OpenInBrowser(const std::string& url) override;
  void CopyToClipboard(const std::string& text) override;
  void Rumble(int milliseconds) override { gamepads.Rumble(milliseconds); }

  Gamepads& GetGamepads() { return gamepads; }

 private:
  std::optional<Subsystem> video;
  Gamepads gamepads;
};

// Needs no display.
std::string PreferredLanguageCode();

}  // namespace mirvo
