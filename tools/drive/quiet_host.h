// A speaker and a desktop for a game that nobody is watching.
#pragma once

#include "host/sdl/sdl_desktop.h"
#include "platform/log.h"
#include "platform/sound.h"

namespace mirvo {

class SilentSpeaker : public Speaker {
 public:
  void Play(const AudioClip& /*clip*/, float /*pitch*/) override {}
  void Stop() override {}
  bool IsPlaying() const override { return false; }
};

class QuietDesktop : public Desktop {
 public:
  std::string LanguageCode() const override { return PreferredLanguageCode(); }
  void OpenInBrowser(const std::string& url) override { Log::Info("Would open {0}", url); }
  void CopyToClipboard(const std::string& text) override { Log::Info("Would copy {0}", text); }
  void Rumble(int /*milliseconds*/) override {}
};

}  // namespace mirvo
